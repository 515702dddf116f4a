#include "preview/page_compose.h"

#include <cstddef>
#include <vector>

#include "style/utf8.h"

namespace tavisko {
namespace {

constexpr std::string_view kCrlf = "\r\n";
constexpr std::size_t kHeadLines = 3;

// Splits at CR LF and at a CR alone; a LF alone stays inside its line.
std::vector<std::string_view> SplitTemplateLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t cr = text.find('\r', pos);
        if (cr == std::string_view::npos) {
            lines.push_back(text.substr(pos));  // the last line, without a line end
            break;
        }
        lines.push_back(text.substr(pos, cr - pos));
        pos = cr + 1;
        if (pos < text.size() && text[pos] == '\n') {
            ++pos;
        }
    }
    return lines;
}

}  // namespace

ComposedPage ComposePreviewPage(std::string_view templateBytes,
                                const std::function<std::string()>& makeBlock) {
    if (!IsValidUtf8(templateBytes)) {
        return {TemplateProblem::NotUtf8, {}};
    }
    const std::vector<std::string_view> lines = SplitTemplateLines(templateBytes);
    if (lines.size() < kHeadLines) {
        return {TemplateProblem::TooFewLines, {}};
    }

    const std::string block = makeBlock();
    ComposedPage page;
    page.text.reserve(templateBytes.size() + block.size() + kCrlf.size() * lines.size());
    const auto appendLine = [&page](std::string_view line) {
        page.text += line;
        page.text += kCrlf;
    };
    for (std::size_t i = 0; i < kHeadLines; ++i) {
        appendLine(lines[i]);
    }
    page.text += block;
    for (std::size_t i = kHeadLines; i < lines.size(); ++i) {
        appendLine(lines[i]);
    }
    return page;
}

}  // namespace tavisko
