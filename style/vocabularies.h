// The fixed vocabularies that the window offers in its drop-down lists, and
// the maps from a Japanese display name to a CSS keyword. Defined only here;
// plain UTF-8 string views, usable without any toolkit type.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace tavisko {

inline constexpr std::array<std::string_view, 6> LengthUnits{"pt", "px", "mm", "cm", "em", "ex"};

inline constexpr std::array<std::string_view, 5> FontNames{
    "ＭＳ Ｐゴシック", "ＭＳ Ｐ明朝", "ＭＳ ゴシック", "ＭＳ 明朝", "MS UI Gothic"};

inline constexpr std::array<std::string_view, 16> FontSizes{
    "8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72"};

inline constexpr std::array<std::string_view, 11> SmallNumbers{"0", "1", "2", "3", "4", "5",
                                                               "6", "7", "8", "9", "10"};

inline constexpr std::array<std::string_view, 10> BorderStyleNames{
    "標準",   "実線",   "二重線",   "点線",     "荒い点線",
    "枠凹型", "枠凸型", "セル凹型", "セル凸型", "枠無し"};

inline constexpr std::array<std::string_view, 6> BodyBorderStyleNames{
    "標準", "実線", "枠凹型", "枠凸型", "セル凹型", "セル凸型"};

inline constexpr std::array<std::string_view, 10> CursorNames{
    "矢印",   "ポインタ", "十字",         "テキスト",       "砂時計",
    "ヘルプ", "左右矢印", "上下左右矢印", "右上・左下矢印", "左上・右下矢印"};

// One entry of a keyword map. An empty keyword means the name is known but
// writes no declaration ("標準", the standard border style).
struct KeywordEntry {
    std::string_view name;
    std::string_view keyword;
};

inline constexpr std::array<KeywordEntry, 10> BorderStyleKeywords{{
    {"標準", ""},
    {"実線", "solid"},
    {"二重線", "double"},
    {"点線", "dotted"},
    {"荒い点線", "dashed"},
    {"枠凹型", "groove"},
    {"枠凸型", "ridge"},
    {"セル凹型", "inset"},
    {"セル凸型", "outset"},
    {"枠無し", "none"},
}};

inline constexpr std::array<KeywordEntry, 6> BodyBorderStyleKeywords{{
    {"標準", ""},
    {"実線", "solid"},
    {"枠凹型", "groove"},
    {"枠凸型", "ridge"},
    {"セル凹型", "inset"},
    {"セル凸型", "outset"},
}};

// Cursor values already end in "; ": they follow "cursor : " directly.
inline constexpr std::array<KeywordEntry, 10> CursorValues{{
    {"矢印", "default; "},
    {"ポインタ", "pointer; "},
    {"十字", "crosshair; "},
    {"テキスト", "text; "},
    {"砂時計", "wait; "},
    {"ヘルプ", "help; "},
    {"左右矢印", "e-resize; "},
    {"上下左右矢印", "move; "},
    {"右上・左下矢印", "ne-resize; "},
    {"左上・右下矢印", "nw-resize; "},
}};

// Looks a display name up by exact, byte-for-byte comparison: no trimming,
// no case folding, no folding of full-width letters. Returns nothing when the
// name is absent from the map, and an empty view for a name that writes no
// declaration.
std::optional<std::string_view> LookUpKeyword(std::span<const KeywordEntry> map,
                                              std::string_view name);

}  // namespace tavisko
