// The fixed vocabularies and keyword maps, spelled out by hand as the design
// gives them. Tests check the program's tables and the window's lists against
// these copies, so a changed entry in the code fails a test instead of moving
// the expectation with it. Never derive these from the program's own tables.
#pragma once

#include <string_view>
#include <vector>

namespace tavisko::testing {

struct ExpectedVocabulary {
    const char* name;
    std::vector<std::string_view> entries;
};

// In the four Japanese font names "ＭＳ" and "Ｐ" are full-width letters and
// the gap after "ＭＳ" is an ordinary space.
inline const ExpectedVocabulary kLengthUnits{"LengthUnits", {"pt", "px", "mm", "cm", "em", "ex"}};
inline const ExpectedVocabulary kFontNames{
    "FontNames", {"ＭＳ Ｐゴシック", "ＭＳ Ｐ明朝", "ＭＳ ゴシック", "ＭＳ 明朝", "MS UI Gothic"}};
inline const ExpectedVocabulary kFontSizes{
    "FontSizes",
    {"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72"}};
inline const ExpectedVocabulary kSmallNumbers{
    "SmallNumbers", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}};
inline const ExpectedVocabulary kBorderStyleNames{
    "BorderStyleNames",
    {"標準", "実線", "二重線", "点線", "荒い点線", "枠凹型", "枠凸型", "セル凹型", "セル凸型",
     "枠無し"}};
inline const ExpectedVocabulary kBodyBorderStyleNames{
    "BodyBorderStyleNames", {"標準", "実線", "枠凹型", "枠凸型", "セル凹型", "セル凸型"}};
inline const ExpectedVocabulary kCursorNames{
    "CursorNames",
    {"矢印", "ポインタ", "十字", "テキスト", "砂時計", "ヘルプ", "左右矢印", "上下左右矢印",
     "右上・左下矢印", "左上・右下矢印"}};

// One entry of a keyword map; an empty keyword is a name that writes no
// declaration ("標準").
struct ExpectedKeyword {
    std::string_view name;
    std::string_view keyword;
};

struct ExpectedKeywordMap {
    const char* name;
    std::vector<ExpectedKeyword> entries;
};

inline const ExpectedKeywordMap kBorderStyleKeywords{"BorderStyleKeywords",
                                                     {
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
inline const ExpectedKeywordMap kBodyBorderStyleKeywords{"BodyBorderStyleKeywords",
                                                         {
                                                             {"標準", ""},
                                                             {"実線", "solid"},
                                                             {"枠凹型", "groove"},
                                                             {"枠凸型", "ridge"},
                                                             {"セル凹型", "inset"},
                                                             {"セル凸型", "outset"},
                                                         }};
// Each cursor value already ends in "; ".
inline const ExpectedKeywordMap kCursorValues{"CursorValues",
                                              {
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

// Which vocabulary each drop-down list of the window offers; members is the
// number of lists in the row, 0 for a single list without an index. Unit
// lists show "pt" at start, every other list is empty.
struct ExpectedList {
    const char* field;
    int members;
    const ExpectedVocabulary& vocabulary;
    const char* startText;
};

inline const ExpectedList kWindowLists[] = {
    {"T_Cmb_Font", 2, kFontNames, ""},
    {"T_Cmb_FontSize1", 2, kFontSizes, ""},
    {"T_Cmb_FontSize2", 2, kLengthUnits, "pt"},
    {"Ta_Cmb_Width1", 2, kSmallNumbers, ""},
    {"Ta_Cmb_Width2", 2, kLengthUnits, "pt"},
    {"Ta_Cmb_Style", 2, kBorderStyleNames, ""},
    {"Ta_Cmb_Margin1", 2, kSmallNumbers, ""},
    {"Ta_Cmb_Margin2", 2, kLengthUnits, "pt"},
    {"Ta_Cmb_Padding1", 2, kSmallNumbers, ""},
    {"Ta_Cmb_Padding2", 2, kLengthUnits, "pt"},
    {"Oth_Cmb_Margin1", 0, kSmallNumbers, ""},
    {"Oth_Cmb_Margin2", 0, kLengthUnits, "pt"},
    {"Oth_Cmb_BWidth1", 0, kSmallNumbers, ""},
    {"Oth_Cmb_BWidth2", 0, kLengthUnits, "pt"},
    {"Oth_Cmb_BStyle", 0, kBodyBorderStyleNames, ""},
    {"Oth_Cmb_LSpase1", 2, kSmallNumbers, ""},
    {"Oth_Cmb_LSpase2", 2, kLengthUnits, "pt"},
    {"Oth_Cmb_Mouse", 2, kCursorNames, ""},
    {"Oth_Cmb_LinkZure1", 4, kSmallNumbers, ""},
    {"Oth_Cmb_LinkZure2", 4, kLengthUnits, "pt"},
};

}  // namespace tavisko::testing
