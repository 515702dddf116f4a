// Fuzzes the settings reader and the generator behind it. For any bytes read
// as a settings file:
// - the reader gives an error with a message (one short line without
//   control characters) and the number of a line the text has, where that
//   line is the first one that is not well-formed UTF-8 exactly when the
//   message says so; or it gives a record, and then the whole text is
//   well-formed UTF-8;
// - for a record, the block in each of the four modes (Compact or Expanded,
//   with or without the preview classes) starts with the lines
//   "<style type='text/css'>" and "<!--", ends with "-->" and "</style>",
//   holds CR and LF only as CRLF pairs, and is well-formed UTF-8;
// - Compact and Expanded agree once every CRLF is removed: Compact joins a
//   rule's cells with nothing between them and ends the rule with CRLF,
//   Expanded ends every cell with CRLF, the frame lines and the preview
//   classes are the same in both, and no value can hold a CR or a LF (the
//   reader ends a line at either), so removing the CRLFs leaves the same
//   cells in the same order;
// - the preview classes only add text before "-->": the same text in both
//   layouts, empty when the block has no link-state rule, otherwise one
//   line per link-state rule, each a class selector followed by exactly the
//   rest of that rule's Compact line (the first of these lines starts with
//   the CRLF that ends the last rule, and "-->" follows the last class rule
//   on its line);
// - the plain CSS file is "@charset "UTF-8";" and the rules of the Expanded
//   block without its two opening and two closing lines.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "settings/settings_file.h"
#include "style/css_file.h"
#include "style/style_block.h"
#include "utf8_reference.h"

namespace {

using tavisko::BuildStyleBlock;
using tavisko::LayoutMode;

constexpr std::string_view kCrlf = "\r\n";
constexpr std::string_view kOpening = "<style type='text/css'>\r\n<!--\r\n";
constexpr std::string_view kClosing = "-->\r\n</style>\r\n";
constexpr std::string_view kUtf8Problem = "text is not valid UTF-8";

// The lines of a settings file, split byte by byte: CR LF, CR and LF each
// end a line, and a line end at the very end makes no further line.
std::vector<std::string_view> SettingsLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            i += text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// The lines of a generated text, which ends every line with CRLF.
std::vector<std::string_view> BlockLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find(kCrlf);
        FUZZ_CHECK(end != std::string_view::npos);
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + kCrlf.size());
    }
    return lines;
}

std::string WithoutCrlf(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, kCrlf.size()) == kCrlf) {
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Every CR is followed by a LF and every LF follows a CR.
bool OnlyCrlfPairs(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) return false;
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
    }
    return true;
}

void CheckFrame(std::string_view block) {
    FUZZ_CHECK(block.starts_with(kOpening));
    FUZZ_CHECK(block.ends_with(kClosing));
    FUZZ_CHECK(block.size() >= kOpening.size() + kClosing.size());
    FUZZ_CHECK(OnlyCrlfPairs(block));
    FUZZ_CHECK(tavisko::fuzz::IsWellFormedUtf8(block));
}

// What the preview classes add before "-->".
std::string_view AddedClasses(std::string_view with, std::string_view without) {
    FUZZ_CHECK(with.size() >= without.size());
    const std::string_view before = without.substr(0, without.size() - kClosing.size());
    FUZZ_CHECK(with.starts_with(before));
    FUZZ_CHECK(with.ends_with(kClosing));
    return with.substr(before.size(), with.size() - without.size());
}

// The preview classes expected from the Compact block without them: a class
// line for every link-state line, in order.
std::string ExpectedClasses(std::string_view compact) {
    std::string classes;
    for (std::string_view line : BlockLines(compact)) {
        if (!line.starts_with("A:")) continue;  // only link-state selectors start so
        classes += kCrlf;
        classes += '.';
        classes += line.substr(2);
    }
    return classes;
}

void CheckBlocks(const tavisko::StyleSettings& settings) {
    const std::string compact = BuildStyleBlock(settings, LayoutMode::Compact, false);
    const std::string expanded = BuildStyleBlock(settings, LayoutMode::Expanded, false);
    const std::string compactClasses = BuildStyleBlock(settings, LayoutMode::Compact, true);
    const std::string expandedClasses = BuildStyleBlock(settings, LayoutMode::Expanded, true);
    for (const std::string* block : {&compact, &expanded, &compactClasses, &expandedClasses}) {
        CheckFrame(*block);
    }
    // Without the classes the last rule (the body rule at least) ends its
    // line, and "-->" stands on a line of its own.
    FUZZ_CHECK(compact.ends_with(std::string("}\r\n") + std::string(kClosing)));
    FUZZ_CHECK(expanded.ends_with(std::string("}\r\n") + std::string(kClosing)));

    FUZZ_CHECK(WithoutCrlf(compact) == WithoutCrlf(expanded));
    FUZZ_CHECK(WithoutCrlf(compactClasses) == WithoutCrlf(expandedClasses));
    FUZZ_CHECK(BlockLines(compact).size() <= BlockLines(expanded).size());

    const std::string_view added = AddedClasses(compactClasses, compact);
    FUZZ_CHECK(added == AddedClasses(expandedClasses, expanded));
    FUZZ_CHECK(added == ExpectedClasses(compact));

    const std::string css = tavisko::BuildCssFile(settings);
    const std::string_view rules = std::string_view(expanded).substr(
        kOpening.size(), expanded.size() - kOpening.size() - kClosing.size());
    FUZZ_CHECK(css == "@charset \"UTF-8\";\r\n" + std::string(rules));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const tavisko::SettingsFileResult parsed = tavisko::ParseSettingsFile(text);

    std::string_view body = text;
    if (body.starts_with("\xEF\xBB\xBF")) body.remove_prefix(3);
    const std::vector<std::string_view> lines = SettingsLines(body);
    if (!parsed.ok()) {
        FUZZ_CHECK(!parsed.error.empty());
        // The message is one short line, whatever the file holds.
        FUZZ_CHECK(parsed.error.size() < 400);
        for (const char c : parsed.error) FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20);
        FUZZ_CHECK(parsed.errorLine >= 1 && parsed.errorLine <= lines.size());
        for (std::size_t i = 0; i + 1 < parsed.errorLine; ++i) {
            FUZZ_CHECK(tavisko::fuzz::IsWellFormedUtf8(lines[i]));
        }
        const bool badLine = !tavisko::fuzz::IsWellFormedUtf8(lines[parsed.errorLine - 1]);
        FUZZ_CHECK(badLine == (parsed.error == kUtf8Problem));
        return 0;
    }
    FUZZ_CHECK(parsed.errorLine == 0);
    FUZZ_CHECK(tavisko::fuzz::IsWellFormedUtf8(body));
    CheckBlocks(parsed.settings);
    return 0;
}
