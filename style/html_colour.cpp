#include "style/html_colour.h"

namespace tavisko {

std::string FormatHtmlColour(std::int32_t value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";

    // Hexadecimal without leading zeros, "0" for zero.
    auto bits = static_cast<std::uint32_t>(value);
    char reversed[8];
    int length = 0;
    do {
        reversed[length++] = kDigits[bits & 0xF];
        bits >>= 4;
    } while (bits != 0);

    // Zeros go on the left, before the pairs are reordered.
    char hex[8];
    int padded = length < 6 ? 6 : length;
    for (int i = 0; i < padded; ++i) {
        int fromRight = padded - 1 - i;
        hex[i] = fromRight < length ? reversed[fromRight] : '0';
    }

    // Characters 5-6, 3-4, 1-2 of the padded text: BBGGRR becomes RRGGBB.
    return std::string{'#', hex[4], hex[5], hex[2], hex[3], hex[0], hex[1]};
}

}  // namespace tavisko
