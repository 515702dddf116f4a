// The colour text that a colour field holds, made from a colour value as the
// colour dialog returns it.
#pragma once

#include <cstdint>
#include <string>

namespace tavisko {

// A colour value in the layout 0x00BBGGRR to "#RRGGBB", upper-case digits.
// Any 32-bit value is accepted: the hexadecimal text (two's complement for a
// negative value) is padded with zeros on the left to six digits, and its
// first six digits are read as BBGGRR, so wider values lose their tail.
std::string FormatHtmlColour(std::int32_t value);

}  // namespace tavisko
