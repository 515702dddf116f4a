// Byte-exact comparison of generated texts, with a failure message that shows
// the first differing line with its line ends and blanks made visible.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tavisko::testing {

// CR as "\r", LF as "\n", a trailing blank as "·" so that it shows.
inline std::string Visible(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == ' ') {
            out += "·";
        } else {
            out += c;
        }
    }
    return out;
}

// Splits after each LF, keeping the line ends.
inline std::string_view LineAt(std::string_view text, std::size_t number) {
    for (std::size_t i = 1; i < number; ++i) {
        const std::size_t lf = text.find('\n');
        if (lf == std::string_view::npos) return {};
        text.remove_prefix(lf + 1);
    }
    const std::size_t lf = text.find('\n');
    return text.substr(0, lf == std::string_view::npos ? text.size() : lf + 1);
}

inline ::testing::AssertionResult SameText(std::string_view expected, std::string_view actual) {
    if (expected == actual) return ::testing::AssertionSuccess();
    std::size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
    std::size_t line = 1;
    for (std::size_t i = 0; i < at; ++i) line += expected[i] == '\n';
    return ::testing::AssertionFailure()
           << "texts differ at byte " << at << ", line " << line << "\n"
           << "  expected: " << Visible(LineAt(expected, line)) << "\n"
           << "  actual:   " << Visible(LineAt(actual, line)) << "\n"
           << "whole actual text:\n"
           << Visible(actual);
}

// The block frame around the given lines, each line ending in CRLF.
inline std::string Block(std::initializer_list<std::string_view> lines) {
    std::string out = "<style type='text/css'>\r\n<!--\r\n";
    for (std::string_view line : lines) {
        out += line;
        out += "\r\n";
    }
    out += "-->\r\n</style>\r\n";
    return out;
}

}  // namespace tavisko::testing
