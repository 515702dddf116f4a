// tavisko-css: the style block (or the whole preview page) for a settings
// file, on standard output, for scripts and tests.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "preview/page_compose.h"
#include "settings/settings_file.h"
#include "style/css_file.h"
#include "style/input_limit.h"
#include "style/style_block.h"

namespace {

constexpr int kBadInput = 2;     // the input cannot be read or used
constexpr int kCannotWrite = 1;  // the output cannot be written, or memory ran out

constexpr std::string_view kUsage =
    "usage: tavisko-css [--expanded] [--preview-classes] [--template FILE] [SETTINGS_FILE | -]\n"
    "       tavisko-css --css [SETTINGS_FILE | -]\n"
    "\n"
    "Writes the CSS style block for the settings in SETTINGS_FILE (standard input\n"
    "when it is '-' or missing) to standard output, with CRLF line ends.\n"
    "\n"
    "  --expanded         one declaration a line (default: one rule a line)\n"
    "  --preview-classes  repeat the link rules under .link, .visited, .active, .hover\n"
    "  --template FILE    write the whole page: FILE's first three lines, the block,\n"
    "                     then the rest of FILE\n"
    "  --css              write a plain CSS file instead: @charset \"UTF-8\"; and the\n"
    "                     rules one declaration a line, without the style element\n"
    "  --help             show this text\n"
    "\n"
    "Settings file: one setting a line, Name=value or Name[i]=value; empty lines\n"
    "and lines starting with '#' are skipped.\n";

struct Options {
    tavisko::LayoutMode layout = tavisko::LayoutMode::Compact;
    bool previewClasses = false;
    std::optional<std::string> templatePath;
    bool cssFile = false;
    std::string settingsPath = "-";
};

int Fail(const std::string& message) {
    std::fprintf(stderr, "tavisko-css: %s\n", message.c_str());
    return kBadInput;
}

// The display name of an input path in messages.
std::string Shown(const std::string& path) {
    return path == "-" ? "standard input" : path;
}

// Writes to standard output and flushes it; on failure tells why on standard
// error. A full device or a closed stream shows at the latest in the flush.
bool WriteOutput(std::string_view text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    if (written && std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return true;
    const int error = errno;
    std::fprintf(stderr, "tavisko-css: cannot write the output: %s\n", std::strerror(error));
    return false;
}

// Reads a whole file, or standard input for "-", up to the input limit. A
// pipe, a FIFO or a device is read like a file: the limit ends a stream that
// never ends. On failure returns nothing and sets why.
std::optional<std::string> ReadAll(const std::string& path, std::string& why) {
    std::FILE* file = stdin;
    if (path != "-") {
        std::error_code ec;
        if (std::filesystem::is_directory(path, ec)) {
            why = "is a directory";
            return std::nullopt;
        }
        file = std::fopen(path.c_str(), "rb");
        if (file == nullptr) {
            why = std::strerror(errno);
            return std::nullopt;
        }
    }
    std::string text;
    std::vector<char> buffer(65536);
    std::size_t got;
    bool tooLarge = false;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), file)) > 0) {
        if (got > tavisko::kInputLimitBytes - text.size()) {
            tooLarge = true;
            break;
        }
        text.append(buffer.data(), got);
    }
    const bool failed = !tooLarge && std::ferror(file) != 0;
    const int error = errno;
    if (file != stdin) std::fclose(file);
    if (tooLarge) {
        why = std::string("larger than ") + tavisko::kInputLimitText;
        return std::nullopt;
    }
    if (failed) {
        why = std::strerror(error);
        return std::nullopt;
    }
    return text;
}

// Whether two input paths name one stream that can be read only once: the
// same file, by device and inode ("-" is standard input), that is not a
// regular file, such as a pipe behind "-" and /dev/stdin, or one FIFO named
// twice. Reading it for the first input would leave nothing for the second.
bool SameStream(const std::string& first, const std::string& second) {
    struct stat a {};
    struct stat b {};
    const auto stat = [](const std::string& path, struct stat& info) {
        return path == "-" ? ::fstat(0, &info) == 0 : ::stat(path.c_str(), &info) == 0;
    };
    if (!stat(first, a) || !stat(second, b)) return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && !S_ISREG(a.st_mode);
}

// Parses the arguments; returns the exit status to leave with, or nothing to go on.
std::optional<int> ParseArguments(const std::vector<std::string_view>& args, Options& options) {
    bool pathGiven = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (!optionsEnded && arg == "--help") return WriteOutput(kUsage) ? 0 : kCannotWrite;
        if (!optionsEnded && arg == "--expanded") {
            options.layout = tavisko::LayoutMode::Expanded;
        } else if (!optionsEnded && arg == "--preview-classes") {
            options.previewClasses = true;
        } else if (!optionsEnded && arg == "--css") {
            options.cssFile = true;
        } else if (!optionsEnded && arg == "--template") {
            if (i + 1 == args.size()) return Fail("--template needs a file (see --help)");
            options.templatePath = std::string(args[++i]);
        } else if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg.size() > 1 && arg.front() == '-') {
            return Fail("unknown option '" + std::string(arg) + "' (see --help)");
        } else if (pathGiven) {
            return Fail("more than one settings file given (see --help)");
        } else {
            options.settingsPath = std::string(arg);
            pathGiven = true;
        }
    }
    if (options.cssFile && (options.previewClasses || options.templatePath)) {
        return Fail("--css goes with neither --preview-classes nor --template (see --help)");
    }
    // Standard input is one input at most, also when it is a file.
    const bool bothStdin = options.templatePath == "-" && options.settingsPath == "-";
    if (bothStdin ||
        (options.templatePath && SameStream(*options.templatePath, options.settingsPath))) {
        if (*options.templatePath == "-" || options.settingsPath == "-") {
            return Fail(
                "the template and the settings cannot both come from standard input (see --help)");
        }
        return Fail("the template and the settings cannot both be read from '" +
                    options.settingsPath + "', which can be read only once (see --help)");
    }
    return std::nullopt;
}

std::string_view DescribeTemplateProblem(tavisko::TemplateProblem problem) {
    switch (problem) {
    case tavisko::TemplateProblem::NotUtf8:
        return "text is not valid UTF-8";
    case tavisko::TemplateProblem::TooFewLines:
        return "fewer than three lines";
    case tavisko::TemplateProblem::None:
        break;
    }
    return "";
}

int Run(int argc, char** argv) {
    Options options;
    if (auto status =
            ParseArguments(std::vector<std::string_view>(argv + 1, argv + argc), options)) {
        return *status;
    }

    std::string why;
    std::optional<std::string> templateText;
    if (options.templatePath) {
        templateText = ReadAll(*options.templatePath, why);
        if (!templateText) {
            return Fail(Shown(*options.templatePath) + ": cannot read template: " + why);
        }
    }

    const std::optional<std::string> settingsText = ReadAll(options.settingsPath, why);
    if (!settingsText) return Fail(Shown(options.settingsPath) + ": cannot read: " + why);
    const tavisko::SettingsFileResult parsed = tavisko::ParseSettingsFile(*settingsText);
    if (!parsed.ok()) {
        return Fail(Shown(options.settingsPath) + ":" + std::to_string(parsed.errorLine) + ": " +
                    parsed.error);
    }

    auto makeBlock = [&] {
        return tavisko::BuildStyleBlock(parsed.settings, options.layout, options.previewClasses);
    };
    std::string output;
    if (options.cssFile) {
        output = tavisko::BuildCssFile(parsed.settings);
    } else if (templateText) {
        tavisko::ComposedPage page = tavisko::ComposePreviewPage(*templateText, makeBlock);
        if (!page.ok()) {
            return Fail(Shown(*options.templatePath) + ": cannot use template: " +
                        std::string(DescribeTemplateProblem(page.problem)));
        }
        output = std::move(page.text);
    } else {
        output = makeBlock();
    }

    return WriteOutput(output) ? 0 : kCannotWrite;
}

}  // namespace

int main(int argc, char** argv) {
    // Running out of memory is told in one line, like every other failure,
    // rather than ending in an abort.
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fputs("tavisko-css: out of memory\n", stderr);
        return kCannotWrite;
    }
}
