#include "style/css_file.h"

#include <string_view>

#include "style/style_block.h"

namespace tavisko {
namespace {

constexpr std::string_view kCrlf = "\r\n";

// The text after its first `count` lines.
std::string_view DropFirstLines(std::string_view text, int count) {
    for (int i = 0; i < count; ++i) text.remove_prefix(text.find(kCrlf) + kCrlf.size());
    return text;
}

// The text without its last `count` lines (the text ends with a line end).
std::string_view DropLastLines(std::string_view text, int count) {
    for (int i = 0; i < count; ++i) {
        text.remove_suffix(kCrlf.size());
        text.remove_suffix(text.size() - (text.rfind(kCrlf) + kCrlf.size()));
    }
    return text;
}

}  // namespace

std::string BuildCssFile(const StyleSettings& settings) {
    // The block always opens with the lines "<style ...>" and "<!--" and
    // closes with "-->" and "</style>"; the rules stand between them.
    const std::string block = BuildStyleBlock(settings, LayoutMode::Expanded, false);
    const std::string_view rules = DropLastLines(DropFirstLines(block, 2), 2);
    std::string out = "@charset \"UTF-8\";\r\n";
    out += rules;
    return out;
}

}  // namespace tavisko
