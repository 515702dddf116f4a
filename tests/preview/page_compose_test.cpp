// ComposePreviewPage: a table of templates, each with the page or the problem
// it gives (line ends, short templates, encoding), and the shipped sample
// template.
#include "preview/page_compose.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "style/utf8.h"

namespace tavisko {
namespace {

using namespace std::string_literals;

// Stands for the style block; like the real one it ends with CRLF.
const std::string kBlock = "<style type='text/css'>\r\n<!--\r\nB\r\n-->\r\n</style>\r\n";

// One row of the table: the template's raw bytes, and either the page expected from them or the
// problem reported instead.
struct ComposeCase {
    const char* name;
    std::string templateBytes;
    TemplateProblem problem;
    std::string page;  // with kBlock where the block goes; empty on a problem
};

// A marker keeps the expected pages short; Expand swaps only its first occurrence for kBlock, so
// each expected page holds it at most once.
const std::string B = "<BLOCK>";  // replaced by kBlock in the expected pages

std::string Expand(const std::string& page) {
    std::string out = page;
    // Pages with no marker, such as the empty ones of the problem rows, come back unchanged.
    if (const auto at = out.find(B); at != std::string::npos) out.replace(at, B.size(), kBlock);
    return out;
}

// The rows show the rules: CRLF or a CR alone ends a line, while a LF alone stays inside its line.
// The first three lines are written each with CRLF, then the block, then the remaining lines each
// with CRLF, a missing last line end included. For "a\rb\r\nc\rd\r\ne" the lines are a, b, c, d
// and e, giving "a\r\nb\r\nc\r\n", the block and "d\r\ne\r\n". Fewer than three lines gives
// TooFewLines, but UTF-8 is checked first, so "\xFF" gives NotUtf8.
const std::vector<ComposeCase>& Cases() {
    static const std::vector<ComposeCase> cases = {
        // Usable templates.
        {"ExactlyThreeLines", "a\r\nb\r\nc\r\n", TemplateProblem::None, "a\r\nb\r\nc\r\n" + B},
        {"ThreeLinesLastWithoutLineEnd", "a\r\nb\r\nc", TemplateProblem::None,
         "a\r\nb\r\nc\r\n" + B},
        {"TailFollowsBlock", "a\r\nb\r\nc\r\nd\r\ne\r\n", TemplateProblem::None,
         "a\r\nb\r\nc\r\n" + B + "d\r\ne\r\n"},
        {"LastLineWithoutLineEnd", "a\r\nb\r\nc\r\nd\r\ne", TemplateProblem::None,
         "a\r\nb\r\nc\r\n" + B + "d\r\ne\r\n"},
        {"EmptyLinesInHead", "\r\n\r\nc\r\nd", TemplateProblem::None,
         "\r\n\r\nc\r\n" + B + "d\r\n"},
        {"ThreeEmptyLines", "\r\n\r\n\r\n", TemplateProblem::None, "\r\n\r\n\r\n" + B},
        {"TwoLineEndsMakeEmptyLine", "a\r\nb\r\nc\r\nd\r\n\r\ne\r\n", TemplateProblem::None,
         "a\r\nb\r\nc\r\n" + B + "d\r\n\r\ne\r\n"},
        {"FinalDoubleLineEndIsOneEmptyLine", "a\r\nb\r\nc\r\nd\r\n\r\n", TemplateProblem::None,
         "a\r\nb\r\nc\r\n" + B + "d\r\n\r\n"},
        {"EmptyThirdLineFromDoubleLineEnd", "a\r\nb\r\n\r\n", TemplateProblem::None,
         "a\r\nb\r\n\r\n" + B},
        {"CrAloneEndsLines", "a\rb\rc\rd\r", TemplateProblem::None,
         "a\r\nb\r\nc\r\n" + B + "d\r\n"},
        {"ThreeCrsAreThreeEmptyLines", "\r\r\r", TemplateProblem::None, "\r\n\r\n\r\n" + B},
        {"MixedLineEnds", "a\rb\r\nc\rd\r\ne", TemplateProblem::None,
         "a\r\nb\r\nc\r\n" + B + "d\r\ne\r\n"},
        {"CrBeforeCrLfIsAnEmptyLine", "a\r\r\nb\r\nc", TemplateProblem::None,
         "a\r\n\r\nb\r\n" + B + "c\r\n"},
        {"LfAloneStaysInsideItsLine", "a\nx\r\nb\r\nc\r\nd\ne\n\r\n", TemplateProblem::None,
         "a\nx\r\nb\r\nc\r\n" + B + "d\ne\n\r\n"},
        {"LfAfterCrLfStartsNextLine", "a\r\n\nb\r\nc\r\n", TemplateProblem::None,
         "a\r\n\nb\r\nc\r\n" + B},
        {"JapaneseTextKept", "<title>見本</title>\r\n二\r\n三\r\n本文です。", TemplateProblem::None,
         "<title>見本</title>\r\n二\r\n三\r\n" + B + "本文です。\r\n"},
        {"ByteOrderMarkKeptInLineOne",
         "\xEF\xBB\xBF"
         "a\r\nb\r\nc\r\n",
         TemplateProblem::None,
         "\xEF\xBB\xBF"
         "a\r\nb\r\nc\r\n" +
             B},
        {"NulByteKept", "a\r\nb\0x\r\nc\r\nd"s, TemplateProblem::None,
         "a\r\nb\0x\r\nc\r\n"s + B + "d\r\n"},
        {"WhitespaceKept", " a \r\n\tb\r\nc  \r\n  ", TemplateProblem::None,
         " a \r\n\tb\r\nc  \r\n" + B + "  \r\n"},

        // Too few lines.
        {"Empty", "", TemplateProblem::TooFewLines, ""},
        {"OneLine", "a", TemplateProblem::TooFewLines, ""},
        {"OneLineWithLineEnd", "a\r\n", TemplateProblem::TooFewLines, ""},
        {"TwoLines", "a\r\nb\r\n", TemplateProblem::TooFewLines, ""},
        {"TwoLinesLastWithoutLineEnd", "a\r\nb", TemplateProblem::TooFewLines, ""},
        {"CrLfThenCrIsTwoLines", "\r\n\r", TemplateProblem::TooFewLines, ""},
        {"LfAloneEndsNoLine", "a\nb\nc\nd\n", TemplateProblem::TooFewLines, ""},

        // Not UTF-8; checked before the lines are counted.
        {"ShiftJis", "a\r\nb\r\n\x83\x65\x83\x58\x83\x67\r\n", TemplateProblem::NotUtf8, ""},
        {"InvalidByteInTail", "a\r\nb\r\nc\r\nd\xFF\r\n", TemplateProblem::NotUtf8, ""},
        {"OverlongSlash", "a\r\nb\r\nc\xC0\xAF\r\n", TemplateProblem::NotUtf8, ""},
        {"Surrogate", "a\r\nb\r\nc\r\n\xED\xA0\x80", TemplateProblem::NotUtf8, ""},
        {"TruncatedAtEnd", "a\r\nb\r\nc\r\n\xE3\x81", TemplateProblem::NotUtf8, ""},
        {"NotUtf8AndTooShort", "\xFF", TemplateProblem::NotUtf8, ""},
    };
    return cases;
}

class ComposeTable : public ::testing::TestWithParam<ComposeCase> {};

TEST_P(ComposeTable, GivesPageOrProblem) {
    const ComposeCase& c = GetParam();
    int calls = 0;
    // The block maker counts its calls: a usable template must call it exactly once and an
    // unusable one never, so a problem is found before any block is built.
    const ComposedPage page = ComposePreviewPage(c.templateBytes, [&calls] {
        ++calls;
        return kBlock;
    });

    EXPECT_EQ(page.problem, c.problem);
    // ok() must agree with the problem field alone.
    EXPECT_EQ(page.ok(), c.problem == TemplateProblem::None);
    if (c.problem == TemplateProblem::None) {
        EXPECT_EQ(calls, 1) << "the block is made once";
        EXPECT_EQ(page.text, Expand(c.page));
    } else {
        EXPECT_EQ(calls, 0) << "no block for an unusable template";
        EXPECT_EQ(page.text, "");
    }
}

// Each row's name becomes its test name, so names must be unique and hold only letters, digits and
// underscores, as googletest requires.
INSTANTIATE_TEST_SUITE_P(Templates, ComposeTable, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The block gets no line-end fixing: having no line end of its own, it is followed directly by
// "4", and its lone CR and LF stay as they are.
TEST(ComposePreviewPage, BlockIsInsertedUnchanged) {
    // Whatever the block holds, line ends included, goes in as it is.
    const std::string block = "x\ry\nz";
    const ComposedPage page = ComposePreviewPage("1\r\n2\r\n3\r\n4", [&] { return block; });
    ASSERT_TRUE(page.ok());
    EXPECT_EQ(page.text, "1\r\n2\r\n3\r\nx\ry\nz4\r\n");
}

// The shipped template: UTF-8 with CRLF line ends, line 3 ending inside
// HEAD, samples of the four link-state classes, and links that lead to
// places on the page.
std::string ReadShippedTemplate() {
    // Binary mode keeps the CRLF bytes as they are on disk; a file that cannot be opened reads as
    // an empty string, which the first test below rejects.
    std::ifstream in(TAVISKO_TEMPLATE_SOURCE, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Splits only at CRLF, so any lone CR or LF stays inside a line. A closing CRLF adds no empty last
// line, because the loop stops when pos reaches the end: "a\r\nb\r\n" gives a and b.
std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto end = text.find("\r\n", pos);
        if (end == std::string::npos) {
            lines.push_back(text.substr(pos));
            break;
        }
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    return lines;
}

TEST(ShippedTemplate, IsUtf8WithCrLfLineEnds) {
    const std::string bytes = ReadShippedTemplate();
    ASSERT_FALSE(bytes.empty()) << TAVISKO_TEMPLATE_SOURCE;
    EXPECT_TRUE(IsValidUtf8(bytes));
    // The last two bytes must be CRLF, so the final line is ended and composing adds no line end
    // of its own.
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    for (const std::string& line : SplitCrLf(bytes)) {
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos)
            << "a line end other than CRLF: " << line;
    }
    EXPECT_NE(bytes.find("<meta charset=\"utf-8\">"), std::string::npos);
}

// Lines one to three open HEAD without closing it, and line four is exactly </head>, so the block,
// placed after line three, lands at the end of HEAD.
TEST(ShippedTemplate, ThirdLineEndsInsideHead) {
    const std::vector<std::string> lines = SplitCrLf(ReadShippedTemplate());
    ASSERT_GE(lines.size(), 4u);
    std::string head = lines[0] + lines[1] + lines[2];
    EXPECT_NE(head.find("<head>"), std::string::npos);
    EXPECT_EQ(head.find("</head>"), std::string::npos);
    EXPECT_EQ(lines[3], "</head>");
}

TEST(ShippedTemplate, ShowsAllFourLinkStatesAndRealLinks) {
    const std::string bytes = ReadShippedTemplate();
    for (const char* state : {"link", "visited", "active", "hover"}) {
        EXPECT_NE(bytes.find("class=\""s + state + "\""), std::string::npos) << state;
    }
    int links = 0;
    // Each in-page link's target must exist as an id; the search resumes one byte past the last
    // match.
    for (auto at = bytes.find("href=\"#"); at != std::string::npos;
         at = bytes.find("href=\"#", at + 1)) {
        // Seven is the length of href="#, so start is the target's first character.
        const auto start = at + 7;
        const std::string target = bytes.substr(start, bytes.find('"', start) - start);
        EXPECT_NE(bytes.find("id=\"" + target + "\""), std::string::npos) << "no place #" << target;
        ++links;
    }
    EXPECT_GE(links, 3);
}

// Taking the block back out must give the template byte for byte: the shipped file already ends
// every line, the last included, with CRLF, so composing changes nothing but the inserted block.
TEST(ShippedTemplate, Composes) {
    const std::string bytes = ReadShippedTemplate();
    const ComposedPage page = ComposePreviewPage(bytes, [] { return kBlock; });
    ASSERT_TRUE(page.ok());
    const auto at = page.text.find(kBlock);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(page.text.substr(0, at) + page.text.substr(at + kBlock.size()), bytes);
}

}  // namespace
}  // namespace tavisko
