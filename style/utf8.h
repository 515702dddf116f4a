// UTF-8 validation shared by the readers of settings files and templates.
#pragma once

#include <cstddef>
#include <string_view>

namespace tavisko {

// The offset of the first byte that does not belong to a well-formed UTF-8
// sequence (overlong forms, surrogates and values past U+10FFFF are
// ill-formed), or text.size() when the whole text is valid.
std::size_t FindInvalidUtf8(std::string_view text);

inline bool IsValidUtf8(std::string_view text) {
    return FindInvalidUtf8(text) == text.size();
}

}  // namespace tavisko
