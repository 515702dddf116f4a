// UTF-8 validation shared by the readers of settings files and templates.
#pragma once

#include <string_view>

namespace tavisko {

// Whether every byte of text belongs to a well-formed UTF-8 sequence;
// overlong forms, surrogates and values past U+10FFFF are ill-formed.
bool IsValidUtf8(std::string_view text);

}  // namespace tavisko
