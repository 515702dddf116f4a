// The plain CSS file for a record, as exported for a stylesheet of its own:
// the rules of the style block without the style element and the comment
// around them.
#pragma once

#include <string>

#include "style/style_settings.h"

namespace tavisko {

// "@charset \"UTF-8\";" on the first line, then the rules exactly as the
// Expanded block holds them (no preview classes), every line ending with
// CRLF.
std::string BuildCssFile(const StyleSettings& settings);

}  // namespace tavisko
