// tavisko-css run as a user runs it: arguments, standard input, the bytes on
// standard output, the line on standard error and the exit status.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/test_data.h"
#include "tests/support/text_compare.h"

namespace tavisko {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::SameText;

// The result of one run. status stays -1 when the shell did not exit normally, and out stays empty
// when no output file was made.
struct CssRun {
    int status = -1;
    std::string out;
    std::string err;
};

class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep parallel runs of the suite, and each test of this
        // fixture, in separate folders.
        dir_ = fs::temp_directory_path() /
               ("tavisko-cli-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    // remove_all takes away the FIFOs and every file a run left, together with the folder.
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Write(const std::string& name, const std::string& bytes) {
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before any run reads it.
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
        return dir_ / name;
    }

    // Runs tavisko-css with the arguments (each quoted) and the given stdin.
    CssRun Css(const std::vector<std::string>& args, const std::string& input = "") {
        // Standard input always comes from a file, empty by default, so the program never reads
        // the test runner's own input.
        const fs::path in = Write("stdin", input);
        return Shell("", args, "<'" + in.string() + "' >'" + (dir_ / "out").string() + "'");
    }

    // Runs `before tavisko-css args redirections 2>err` in the shell, for
    // pipes, devices and limits; before is a shell prefix such as "yes |".
    CssRun Shell(const std::string& before, const std::vector<std::string>& args,
                 const std::string& redirections) {
        // TAVISKO_CSS_PATH is pasted in as a string literal. Each argument is wrapped in single
        // quotes, which works only for arguments that hold no single quote.
        std::string command = before + " '" TAVISKO_CSS_PATH "'";
        for (const std::string& arg : args) command += " '" + arg + "'";
        // Standard error always goes to its own file, so err holds the program's whole message,
        // and on success it must be empty.
        command += " " + redirections + " 2>'" + (dir_ / "err").string() + "'";
        // Removing the old output file means that a run whose output file is never created leaves
        // out empty, instead of holding the previous run's bytes.
        fs::remove(dir_ / "out");
        CssRun run;
        const int raw = std::system(command.c_str());
        // std::system returns a wait status. A run ended by a signal has no exit code and is
        // recorded as -1.
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        // With ">&-" or another redirection supplied by the caller, the out file may not exist.
        if (fs::exists(dir_ / "out")) run.out = ReadFile(dir_ / "out");
        run.err = ReadFile(dir_ / "err");
        return run;
    }

    fs::path dir_;
};

TEST_F(CliTest, ReproducesTheReferenceOutputs) {
    for (const auto& c : testing::ReferenceCases()) {
        SCOPED_TRACE(c.reference.filename().string());
        std::vector<std::string> args;
        // The variant's flags become options, and the settings path comes last.
        if (c.variant.layout == LayoutMode::Expanded) args.push_back("--expanded");
        if (c.variant.previewClasses) args.push_back("--preview-classes");
        args.push_back(c.settings.string());
        const CssRun run = Css(args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(SameText(ReadFile(c.reference), run.out));
    }
}

TEST_F(CliTest, ReadsStandardInput) {
    const std::string settings = ReadFile(testing::TestDataDir() / "body-example.settings");
    const std::string expected = ReadFile(testing::TestDataDir() / "body-example.expanded.css");
    // Giving no file argument and giving "-" both read standard input, and options may follow the
    // file argument.
    EXPECT_TRUE(SameText(expected, Css({"--expanded"}, settings).out));
    EXPECT_TRUE(SameText(expected, Css({"-", "--expanded"}, settings).out));
    const CssRun empty = Css({});
    EXPECT_EQ(empty.status, 0);
    // Empty settings still give the whole style block, with an empty body rule and CRLF line ends,
    // and exit with status 0.
    EXPECT_EQ(empty.out, "<style type='text/css'>\r\n<!--\r\nbody{ }\r\n-->\r\n</style>\r\n");
}

TEST_F(CliTest, Help) {
    const CssRun run = Css({"--help"});
    EXPECT_EQ(run.status, 0);
    // rfind with start 0 can match only at the beginning, so this checks that the help text starts
    // with the usage line.
    EXPECT_EQ(run.out.rfind("usage: tavisko-css", 0), 0u) << run.out;
}

TEST_F(CliTest, BadInputGivesOneLineAndStatusTwo) {
    const fs::path settings = Write("bad.settings", "# header\nBG_T_Color=red\nL_T_Color[9]=x\n");
    const fs::path good = Write("good.settings", "BG_T_Color=red\n");
    // \xE9 on its own is a single byte that forms no valid UTF-8 sequence.
    const fs::path latin1 = Write("latin1.settings", "T_Cmb_Font[0]=Caf\xE9\n");
    // Two lines, one fewer than a template needs.
    const fs::path shortTemplate = Write("short.tem", "<html>\r\n<head>\r\n");
    const fs::path badTemplate = Write("bad.tem", "a\r\nb\r\n\xFF\r\n");
    const std::string missing = (dir_ / "missing.settings").string();
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // Option errors end with "(see --help)". File errors begin with the path and, for templates,
    // say whether reading or using the template failed. With "--template -" and a settings file,
    // standard input is the empty file that Css writes, hence fewer than three lines.
    const Case cases[] = {
        {{settings.string()},
         settings.string() + ":3: index out of range in 'L_T_Color[9]': "
                             "L_T_Color has 4 members, 0 to 3"},
        {{latin1.string()}, latin1.string() + ":1: text is not valid UTF-8"},
        {{missing}, missing + ": cannot read: No such file or directory"},
        {{dir_.string()}, dir_.string() + ": cannot read: is a directory"},
        {{"--compact"}, "unknown option '--compact' (see --help)"},
        {{good.string(), good.string()}, "more than one settings file given (see --help)"},
        {{"--template"}, "--template needs a file (see --help)"},
        {{"--css", "--preview-classes", good.string()},
         "--css goes with neither --preview-classes nor --template (see --help)"},
        {{"--template", good.string(), "--css", good.string()},
         "--css goes with neither --preview-classes nor --template (see --help)"},
        {{"--template", missing, good.string()},
         missing + ": cannot read template: No such file or directory"},
        {{"--template", shortTemplate.string(), good.string()},
         shortTemplate.string() + ": cannot use template: fewer than three lines"},
        {{"--template", badTemplate.string(), good.string()},
         badTemplate.string() + ": cannot use template: text is not valid UTF-8"},
        {{"--template", "-", good.string()},
         "standard input: cannot use template: fewer than three lines"},
        {{"--template", "-"},
         "the template and the settings cannot both come from standard input (see --help)"},
        {{"--template", "-", "-"},
         "the template and the settings cannot both come from standard input (see --help)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        const CssRun run = Css(c.args);
        // Every bad input exits with 2, writes nothing to standard output and writes one line
        // starting "tavisko-css: " to standard error.
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "tavisko-css: " + c.error + "\n");
    }
    // A line without '=' read from standard input is named "standard input", together with its
    // line number.
    const CssRun fromStdin = Css({}, "BG_T_Color\n");
    EXPECT_EQ(fromStdin.err,
              "tavisko-css: standard input:1: expected Name=value or Name[i]=value\n");
}

// Input that never ends stops at the input limit with the usual line, and
// memory that runs out gives one line too, never an abort.
TEST_F(CliTest, StreamsThatNeverEnd) {
    const fs::path good = Write("good.settings", "BG_T_Color=red\n");
    const std::string out = ">'" + (dir_ / "out").string() + "'";
    struct Case {
        std::string before;
        std::vector<std::string> args;
        std::string redirections;
        std::string error;
    };
    // /dev/zero and yes never end. Empty output with status 2 shows that the read stopped at the
    // limit instead of filling memory.
    const Case cases[] = {
        {"", {}, "</dev/zero " + out, "standard input: cannot read: larger than 256 MiB"},
        {"yes BG_T_Color=red |", {"-"}, out, "standard input: cannot read: larger than 256 MiB"},
        {"",
         {"--template", "/dev/zero", good.string()},
         out,
         "/dev/zero: cannot read template: larger than 256 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        const CssRun run = Shell(c.before, c.args, c.redirections);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "tavisko-css: " + c.error + "\n");
    }
}

// A pipe or a FIFO is read once: named for both inputs, under any name, it
// is refused before anything is read, rather than giving the second input
// nothing. Regular files may be named twice.
TEST_F(CliTest, OneStreamCannotFeedBothInputs) {
    const fs::path fifo = dir_ / "fifo";
    // mkfifo returns 0 on success. Nothing ever opens this FIFO for writing.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path page = Write("page.tem", "a\r\nb\r\nc\r\n");
    const std::string out = ">'" + (dir_ / "out").string() + "'";
    const std::string stdinError =
        "the template and the settings cannot both come from standard input (see --help)";
    struct Case {
        std::string before;
        std::vector<std::string> args;
        std::string error;
    };
    // /dev/stdin is refused like "-", whether it is named as the template or as the settings.
    const Case cases[] = {
        {"printf 'a\\r\\nb\\r\\nc\\r\\n' |", {"--template", "/dev/stdin"}, stdinError},
        {"printf 'a\\r\\nb\\r\\nc\\r\\n' |", {"--template", "/dev/stdin", "-"}, stdinError},
        {"echo T_Option1=0 |", {"--template", "-", "/dev/stdin"}, stdinError},
        // No writer ever opens the FIFO: opening it would wait for ever.
        {"timeout 20",
         {"--template", fifo.string(), fifo.string()},
         "the template and the settings cannot both be read from '" + fifo.string() +
             "', which can be read only once (see --help)"},
    };
    for (const Case& c : cases) {
        // Every case has the template path at args[1], which tells the cases apart in the trace.
        SCOPED_TRACE(c.before + " " + c.args[1]);
        const CssRun run = Shell(c.before, c.args, out);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "tavisko-css: " + c.error + "\n");
    }
    // Two FIFOs are two streams, each read once: one gives the template, the
    // other the settings.
    const fs::path templateFifo = dir_ / "template-fifo";
    const fs::path settingsFifo = dir_ / "settings-fifo";
    ASSERT_EQ(::mkfifo(templateFifo.c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(settingsFifo.c_str(), 0600), 0);
    // The same settings without a template give the block that should follow the template's three
    // lines.
    const CssRun block = Css({Write("red.settings", "BG_T_Color=red\n").string()});
    // Each writer runs in a background subshell under a 20-second limit, so it cannot hang the
    // test if its FIFO is never read, and its output goes to /dev/null.
    const CssRun two =
        Shell("(timeout 20 sh -c \"printf 'a\\r\\nb\\r\\nc\\r\\n' >'" + templateFifo.string() +
                  "'\" >/dev/null 2>&1 &); (timeout 20 sh -c \"printf 'BG_T_Color=red\\n' >'" +
                  settingsFifo.string() + "'\" >/dev/null 2>&1 &);",
              {"--template", templateFifo.string(), settingsFifo.string()}, out);
    EXPECT_EQ(two.status, 0);
    EXPECT_EQ(two.err, "");
    EXPECT_EQ(two.out, "a\r\nb\r\nc\r\n" + block.out);

    // A regular file named twice is read twice. The template read succeeds, then its first line
    // "a" fails as a setting, with status 2.
    const CssRun twice = Css({"--template", page.string(), page.string()});
    EXPECT_EQ(twice.status, 2);
    EXPECT_EQ(twice.err,
              "tavisko-css: " + page.string() + ":1: expected Name=value or Name[i]=value\n");
}

// The input limit is a size the input may have, not one it must stay
// under: a settings file of exactly 256 MiB is read (here one setting and a
// long comment), one byte more is refused.
TEST_F(CliTest, InputOfExactlyTheLimitIsRead) {
    // 256 MiB is 268435456 bytes.
    constexpr std::uintmax_t kLimit = std::uintmax_t{256} * 1024 * 1024;
    const CssRun expected = Css({Write("red.settings", "BG_T_Color=red\n").string()});
    ASSERT_EQ(expected.status, 0);
    struct Case {
        std::uintmax_t size;
        int status;
        std::string out;
        std::string err;
    };
    const fs::path big = dir_ / "big.settings";
    const Case cases[] = {
        {kLimit, 0, expected.out, ""},
        {kLimit + 1, 2, "",
         "tavisko-css: " + big.string() + ": cannot read: larger than 256 MiB\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // The file starts as 16 bytes that end with the '#' of a comment. resize_file pads it with
        // zero bytes, which all fall on that comment line.
        Write("big.settings", "BG_T_Color=red\n#");  // the rest: NUL bytes of a comment
        fs::resize_file(big, c.size);
        const CssRun run = Css({big.string()});
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }
}

// Standard input that cannot be read is bad input, not an empty settings
// file: the run fails with the system's reason instead of writing the start
// state's block.
TEST_F(CliTest, StandardInputThatCannotBeRead) {
    const std::string out = ">'" + (dir_ / "out").string() + "'";
    struct Case {
        std::string redirections;
        std::string reason;
    };
    // A directory as standard input fails with "Is a directory", and a closed descriptor 0 fails
    // with "Bad file descriptor". The message carries the system's own text.
    const Case cases[] = {
        {"<'" + dir_.string() + "' " + out, "Is a directory"},
        {"<&- " + out, "Bad file descriptor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const CssRun run = Shell("", {}, c.redirections);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "tavisko-css: standard input: cannot read: " + c.reason + "\n");
    }
}

TEST_F(CliTest, OutOfMemoryGivesOneLine) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#else
    // 300 MB of address space cannot hold 200 MB of input while it grows.
    const CssRun run = Shell("ulimit -v 300000; head -c 200000000 /dev/zero |", {},
                             ">'" + (dir_ / "out").string() + "'");
    // 200000000 bytes is under the 256 MiB input limit, so only memory can stop this run. Running
    // out of memory exits with 1, not with the 2 of bad input.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tavisko-css: out of memory\n");
#endif
}

// Every output path checks its writes: a full device and a closed stream.
TEST_F(CliTest, OutputThatCannotBeWritten) {
    const fs::path good = Write("good.settings", "BG_T_Color=red\n");
    const fs::path page = Write("page.tem", "a\r\nb\r\nc\r\n");
    struct Case {
        std::vector<std::string> args;
        std::string redirections;
        std::string reason;
    };
    // /dev/full can be opened, but every write to it fails with "No space left on device". ">&-"
    // closes standard output, so writes fail with "Bad file descriptor".
    const Case cases[] = {
        {{"--help"}, ">/dev/full", "No space left on device"},
        {{"--help"}, ">&-", "Bad file descriptor"},
        {{good.string()}, ">/dev/full", "No space left on device"},
        {{good.string()}, ">&-", "Bad file descriptor"},
        {{"--template", page.string(), good.string()}, ">&-", "Bad file descriptor"},
        {{"--css", good.string()}, ">/dev/full", "No space left on device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.redirections);
        const CssRun run = Shell("", c.args, "</dev/null " + c.redirections);
        // Write failures exit with 1, like running out of memory, and not with the 2 of bad input.
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "tavisko-css: cannot write the output: " + c.reason + "\n");
    }
}

TEST_F(CliTest, CssGivesThePlainCssFile) {
    for (const char* name : {"body-example", "link-example"}) {
        SCOPED_TRACE(name);
        const fs::path settings = testing::TestDataDir() / (std::string(name) + ".settings");
        const std::string expected =
            ReadFile(testing::TestDataDir() / (std::string(name) + ".plain.css"));
        // The second set adds --expanded and moves --css to the end. The expected plain CSS is the
        // same, so the order of options does not matter and --expanded leaves the --css output
        // unchanged.
        for (const auto& args :
             {std::vector<std::string>{"--css", settings.string()},
              std::vector<std::string>{settings.string(), "--expanded", "--css"}}) {
            const CssRun run = Css(args);
            EXPECT_EQ(run.status, 0);
            EXPECT_EQ(run.err, "");
            EXPECT_TRUE(SameText(expected, run.out));
        }
    }
}

// The example as the window saves it and the short hand-written one hold
// the same settings.
TEST_F(CliTest, ReadsTheSavedFileFormat) {
    const fs::path examples(TAVISKO_EXAMPLES_DIR);
    for (const char* option : {"--css", "--expanded"}) {
        SCOPED_TRACE(option);
        const CssRun saved = Css({option, (examples / "sample.tavisko").string()});
        const CssRun sample = Css({option, (examples / "hand-written.tavisko").string()});
        EXPECT_EQ(saved.status, 0);
        EXPECT_EQ(saved.err, "");
        // Both outputs must hold a body rule, so the comparison below cannot pass on two empty or
        // failed runs.
        EXPECT_NE(saved.out.find("body{ "), std::string::npos);
        EXPECT_TRUE(SameText(sample.out, saved.out));
    }
}

// With --template the block in the page is the one the same options give
// without it: --expanded and --preview-classes shape it as always.
TEST_F(CliTest, TemplateTakesTheBlockOfTheSameOptions) {
    // The fourth line "d" has no line end. The expected page shows it after the block, followed by
    // CRLF.
    const fs::path page = Write("page.tem", "a\r\nb\r\nc\r\nd");
    const std::string settings = (testing::TestDataDir() / "link-example.settings").string();
    const std::vector<std::vector<std::string>> optionSets = {
        {}, {"--expanded"}, {"--preview-classes"}, {"--expanded", "--preview-classes"}};
    for (const auto& options : optionSets) {
        std::vector<std::string> args = options;
        args.push_back(settings);
        const CssRun block = Css(args);
        ASSERT_EQ(block.status, 0);
        // --template goes in front of the same options and settings that the block run used.
        args.insert(args.begin(), {"--template", page.string()});
        SCOPED_TRACE(::testing::PrintToString(args));
        const CssRun run = Css(args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        // The block goes after the template's third line, and the rest of the template follows it.
        EXPECT_TRUE(SameText("a\r\nb\r\nc\r\n" + block.out + "d\r\n", run.out));
    }
}

TEST_F(CliTest, TemplateGivesTheWholePage) {
    // The line ends are mixed: CRLF, a lone CR, a lone LF, and none at the end.
    const fs::path page =
        Write("page.tem", "<html>\r\n<head>\r<title>t</title>\r\n</head>\n<body></body>");
    const fs::path settings = Write("s.settings", "L_Check_Bold[0]=1\n");
    const CssRun run = Css({"--template", page.string(), "--preview-classes", settings.string()});
    EXPECT_EQ(run.status, 0);
    // The lone CR counts as a line end, so "<title>t</title>" is the third line and the block
    // follows it. The preview class for the bold link comes after the body rule.
    EXPECT_TRUE(
        SameText("<html>\r\n<head>\r\n<title>t</title>\r\n"
                 "<style type='text/css'>\r\n<!--\r\nA:link{ font-weight : bold; }\r\n"
                 "body{ }\r\n\r\n.link{ font-weight : bold; }-->\r\n</style>\r\n"
                 "</head>\n<body></body>\r\n",
                 run.out));
}

}  // namespace
}  // namespace tavisko
