#include "style/html_colour.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace tavisko {
namespace {

TEST(FormatHtmlColour, ReordersBgrIntoRgb) {
    struct Case {
        std::int32_t value;
        const char* expected;
    };
    const Case cases[] = {
        {0, "#000000"},
        {16777215, "#FFFFFF"},
        {255, "#FF0000"},
        {65280, "#00FF00"},
        {16711680, "#0000FF"},
        {33023, "#FF8000"},
        {32832, "#408000"},  // "8040" padded to "008040" before reordering
        {1, "#010000"},
        {41136, "#B0A000"},     // 0x00A0B0
        {658188, "#0C0B0A"},    // 0x0A0B0C, five digits
        {1193046, "#563412"},   // 0x123456
        {11259375, "#EFCDAB"},  // 0xABCDEF: upper case
        // Wider than 24 bits: the first six of seven or eight digits are read.
        {16777216, "#000010"},  // 0x1000000
        {0x12345678, "#563412"},
        {-1, "#FFFFFF"},
        {INT32_MIN, "#000080"},  // "80000000"
        {-16777216, "#0000FF"},  // "FF000000"
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatHtmlColour(c.value), c.expected) << "value " << c.value;
    }
}

}  // namespace
}  // namespace tavisko
