// A second, independent reading of well-formed UTF-8 for the fuzz targets:
// each sequence is decoded to its code point, which must need exactly as
// many bytes as were used, must not be a surrogate and must not pass
// U+10FFFF. The readers under test use a table of byte ranges instead, so
// the two can be compared.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tavisko::fuzz {

inline bool IsWellFormedUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t point = 0;
        if (lead < 0x80) {
            length = 1;
            point = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            point = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            point = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            point = lead & 0x07;
        } else {
            return false;  // a continuation byte, or a lead byte of 5 or more
        }
        if (text.size() - i < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            point = (point << 6) | (next & 0x3F);
        }
        constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < kSmallest[length]) return false;           // overlong
        if (point >= 0xD800 && point <= 0xDFFF) return false;  // surrogate
        if (point > 0x10FFFF) return false;                    // past Unicode
        i += length;
    }
    return true;
}

}  // namespace tavisko::fuzz
