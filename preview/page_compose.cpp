#include "preview/page_compose.h"

#include <cstddef>
#include <optional>

#include "style/utf8.h"

namespace tavisko {
namespace {

constexpr std::string_view kCrlf = "\r\n";
constexpr std::size_t kHeadLines = 3;

// Calls visit with each line of text, without its line end. A line ends at
// CR LF or at a CR alone; a LF alone stays inside its line. The lines are
// walked in place, so nothing is kept per line and memory stays the same
// for every kind of line end.
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t cr = text.find('\r', pos);
        if (cr == std::string_view::npos) {
            visit(text.substr(pos));  // the last line, without a line end
            return;
        }
        visit(text.substr(pos, cr - pos));
        pos = cr + 1;
        if (pos < text.size() && text[pos] == '\n') ++pos;
    }
}

// Where the line after the one that starts at pos starts; the end of the
// text after the last line.
std::size_t NextLine(std::string_view text, std::size_t pos) {
    const std::size_t cr = text.find('\r', pos);
    if (cr == std::string_view::npos) return text.size();
    return cr + 1 < text.size() && text[cr + 1] == '\n' ? cr + 2 : cr + 1;
}

// Where the head part ends: the start of line 4, or the end of the text
// when the template has exactly three lines. Nothing when it has fewer.
std::optional<std::size_t> EndOfHead(std::string_view text) {
    std::size_t end = 0;
    for (std::size_t line = 0; line < kHeadLines; ++line) {
        if (end == text.size()) return std::nullopt;
        end = NextLine(text, end);
    }
    return end;
}

// The size of the lines of text once each ends with CRLF.
std::size_t SizeWithCrlf(std::string_view text) {
    std::size_t size = 0;
    ForEachLine(text, [&size](std::string_view line) { size += line.size() + kCrlf.size(); });
    return size;
}

void AppendWithCrlf(std::string& page, std::string_view text) {
    ForEachLine(text, [&page](std::string_view line) {
        page += line;
        page += kCrlf;
    });
}

}  // namespace

ComposedPage ComposePreviewPage(std::string_view templateBytes,
                                const std::function<std::string()>& makeBlock) {
    if (!IsValidUtf8(templateBytes)) {
        return {TemplateProblem::NotUtf8, {}};
    }
    const std::optional<std::size_t> headEnd = EndOfHead(templateBytes);
    if (!headEnd) {
        return {TemplateProblem::TooFewLines, {}};
    }
    const std::string_view head = templateBytes.substr(0, *headEnd);
    const std::string_view tail = templateBytes.substr(*headEnd);

    const std::string block = makeBlock();
    ComposedPage page;
    // One allocation of the exact size: the page never holds more than
    // itself while it grows.
    page.text.reserve(SizeWithCrlf(head) + block.size() + SizeWithCrlf(tail));
    AppendWithCrlf(page.text, head);
    page.text += block;
    AppendWithCrlf(page.text, tail);
    return page;
}

}  // namespace tavisko
