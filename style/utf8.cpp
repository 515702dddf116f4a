/*
 * Walks the text one sequence at a time: the lead byte fixes how many continuation bytes follow
 * and the allowed range of the second byte. The first ill-formed or cut-off sequence ends the
 * check with false.
 */
#include "style/utf8.h"

#include <cstddef>

namespace tavisko {

bool IsValidUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int continuation;
        unsigned char low = 0x80, high = 0xBF;  // range of the second byte
        // C0 and C1 could only give overlong forms, so two-byte leads start at C2.
        if (lead >= 0xC2 && lead <= 0xDF) {
            continuation = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            continuation = 2;
            if (lead == 0xE0) low = 0xA0;   // no overlong forms
            if (lead == 0xED) high = 0x9F;  // no surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            continuation = 3;
            if (lead == 0xF0) low = 0x90;   // no overlong forms
            if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
        } else {
            return false;
        }
        // The count size - i includes the lead byte: E3 with one byte after it leaves 2, which is
        // not above 2 continuations, so the result is false.
        if (size - i <= static_cast<std::size_t>(continuation)) return false;
        if (bytes[i + 1] < low || bytes[i + 1] > high) return false;
        for (int k = 2; k <= continuation; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80) return false;
        }
        i += continuation + 1;
    }
    return true;
}

}  // namespace tavisko
