// The style generator: a StyleSettings record to the text of a CSS style
// block, an HTML style element whose rules stand inside an HTML comment.
#pragma once

#include <string>

#include "style/style_settings.h"

namespace tavisko {

enum class LayoutMode {
    Compact,   // every rule on one line
    Expanded,  // the selector, each declaration and the closing brace on lines of their own
};

// Builds the block: "<style type='text/css'>", "<!--", the link rules, the
// link cursor rule, the body rule (always), the tr,td rule, the table and td
// rules, with withPreviewClasses the link rules again under the classes
// .link, .visited, .active and .hover, then "-->" and "</style>". Every line
// ends with CRLF. User texts are copied as they stand, never trimmed, checked
// or escaped. Never fails; keeps nothing between calls.
std::string BuildStyleBlock(const StyleSettings& settings, LayoutMode layout,
                            bool withPreviewClasses);

}  // namespace tavisko
