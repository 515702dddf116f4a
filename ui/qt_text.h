// Turning the core's UTF-8 texts into Qt strings.
#pragma once

#include <QString>
#include <string_view>

namespace tavisko::ui {

// A UTF-8 text (a vocabulary entry, a caption, a control name) as a QString.
inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tavisko::ui
