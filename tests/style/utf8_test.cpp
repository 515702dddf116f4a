// The UTF-8 check that settings files and templates pass before they are
// read: the shortest form of each code point up to U+10FFFF is well formed,
// and nothing else is.
#include "style/utf8.h"

#include <gtest/gtest.h>

#include <string_view>

#include "tests/support/text_compare.h"

namespace tavisko {
namespace {

TEST(IsValidUtf8, WellAndIllFormedSequences) {
    struct Case {
        const char* what;
        std::string_view bytes;
        bool valid;
    };
    const Case cases[] = {
        {"empty", "", true},
        {"ASCII", "body{ }\r\n", true},
        {"two bytes, U+00E9", "\xC3\xA9", true},
        {"three bytes, U+3042", "\xE3\x81\x82", true},
        {"first three-byte form, U+0800", "\xE0\xA0\x80", true},
        {"last before the surrogates, U+D7FF", "\xED\x9F\xBF", true},
        {"first after the surrogates, U+E000", "\xEE\x80\x80", true},
        {"four bytes, U+10000", "\xF0\x90\x80\x80", true},
        {"last code point, U+10FFFF", "\xF4\x8F\xBF\xBF", true},
        {"full-width letters", "ＭＳ Ｐゴシック", true},

        {"lone continuation byte", "\x80", false},
        {"overlong two-byte form", "\xC1\xBF", false},
        {"overlong three-byte form of U+07FF", "\xE0\x9F\xBF", false},
        {"overlong three-byte form of U+002F", "\xE0\x80\xAF", false},
        {"overlong four-byte form of U+FFFF", "\xF0\x8F\xBF\xBF", false},
        {"surrogate U+D800", "\xED\xA0\x80", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false},
        {"lead byte F5", "\xF5\x80\x80\x80", false},
        {"lead byte F7", "\xF7\xBF\xBF\xBF", false},
        {"lead byte FF", "\xFF", false},
        {"second byte not a continuation", "\xE3\x41\x82", false},
        {"third byte not a continuation", "\xE3\x81\x41", false},
        {"fourth byte not a continuation", "\xF0\x90\x80\x41", false},
        {"cut short at the end", "a\xE3\x81", false},
        // The text may be a part of a longer buffer: the sequence is cut off
        // by the end of the text, not by a byte that follows it in memory.
        {"cut short by the text's end, two bytes", std::string_view("\xC3\xA9", 1), false},
        {"cut short by the text's end, three bytes", std::string_view("\xE3\x81\x82", 2), false},
        {"cut short by the text's end, four bytes", std::string_view("\xF0\x90\x80\x80", 3), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.what << ": " << testing::Visible(c.bytes));
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid);
    }
}

}  // namespace
}  // namespace tavisko
