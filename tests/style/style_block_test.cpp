// The generator's rules, case by case: each case changes a start record and
// names the whole block it must give.
#include "style/style_block.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/sample_records.h"
#include "tests/support/text_compare.h"

namespace tavisko {
namespace {

using testing::Block;
using testing::SameText;

// One generator case: a name for the trace, a change to the start record, the full expected block,
// and the layout and preview flag, which default to Compact without preview classes.
struct BlockCase {
    const char* what;
    std::function<void(StyleSettings&)> set;
    std::string expected;
    LayoutMode layout = LayoutMode::Compact;
    bool previewClasses = false;
};

// Each case builds its own start record, so no change leaks into the next case.
void RunCases(const std::vector<BlockCase>& cases) {
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.what);
        StyleSettings s;
        c.set(s);
        EXPECT_TRUE(SameText(c.expected, BuildStyleBlock(s, c.layout, c.previewClasses)));
    }
}

// Sets an image path and the four image options: arrangement 0 to 3 gives repeat, repeat-x,
// repeat-y and no-repeat; side 0 to 2 gives left, center and right; length 0 to 2 gives top,
// center and bottom; scroll 0 gives scroll and 1 gives fixed.
void SetImage(StyleSettings& s, int arrangement, int side, int length, int scroll) {
    s.BG_T_Image = "img/bg.png";
    s.BG_Op_ImgSet1 = arrangement;
    s.BG_Op_ImgSet2Side = side;
    s.BG_Op_ImgSet2Length = length;
    s.BG_Op_Scroll = scroll;
}

TEST(BuildStyleBlock, BodyRule) {
    RunCases({
        {"start state, compact", [](StyleSettings&) {}, Block({"body{ }"})},
        {"start state, expanded", [](StyleSettings&) {}, Block({"body{ ", "}"}),
         LayoutMode::Expanded},
        {"start state with preview classes", [](StyleSettings&) {}, Block({"body{ }"}),
         LayoutMode::Compact, true},
        {"number without unit gives the bare number",
         [](StyleSettings& s) {
             // T_Option1 starts at 1, so the body's font size is repeated in a tr,td rule; an
             // empty unit leaves the number bare.
             s.T_Cmb_FontSize1[0] = "12";
             s.T_Cmb_FontSize2[0] = "";
         },
         Block({"body{ font-size : 12; }", "tr,td{ font-size : 12; }"})},
        {"unit without number gives nothing", [](StyleSettings& s) { s.T_Cmb_FontSize2[0] = "px"; },
         Block({"body{ }"})},
        {"texts are copied as they stand",
         [](StyleSettings& s) {
             // Nothing is trimmed or escaped: the leading full-width blank gives two blanks after
             // the colon, "12 " becomes "12 pt", and "red;}" goes into the block as typed.
             s.T_Cmb_Font[0] = " ＭＳ Ｐゴシック";
             s.T_Cmb_FontSize1[0] = "12 ";
             s.T_T_Color[0] = "red;}";
         },
         Block({"body{ font-family :  ＭＳ Ｐゴシック; font-size : 12 pt; color : red;}; }",
                "tr,td{ font-size : 12 pt; }"})},
        {"background colour alone", [](StyleSettings& s) { s.BG_T_Color = "#FFFFFF"; },
         Block({"body{ background-color : #FFFFFF; }"})},
        {"image options without an image give nothing",
         [](StyleSettings& s) {
             // Every image option is set and the image is then cleared, so all image declarations
             // depend on the image text alone.
             SetImage(s, 3, 2, 2, 1);
             s.BG_T_Image.clear();
         },
         Block({"body{ }"})},
        {"image alone: tiled and scrolling, no position",
         [](StyleSettings& s) { SetImage(s, 0, 0, 0, 0); },
         Block({"body{ background-image : url(img/bg.png); background-repeat : repeat; "
                "background-attachment : scroll; }"})},
        {"repeat-x takes only the vertical word", [](StyleSettings& s) { SetImage(s, 1, 2, 2, 0); },
         Block({"body{ background-image : url(img/bg.png); background-repeat : repeat-x; "
                "background-position : bottom; background-attachment : scroll; }"})},
        {"repeat-y takes only the horizontal word, with its blank",
         [](StyleSettings& s) { SetImage(s, 2, 2, 2, 0); },
         Block({"body{ background-image : url(img/bg.png); background-repeat : repeat-y; "
                "background-position : right ; background-attachment : scroll; }"})},
        {"no-repeat takes both words; fixed attachment",
         [](StyleSettings& s) { SetImage(s, 3, 1, 1, 1); },
         Block({"body{ background-image : url(img/bg.png); background-repeat : no-repeat; "
                "background-position : center center; background-attachment : fixed; }"})},
        {"scroll-bar colours in index order",
         [](StyleSettings& s) {
             // The colours are assigned from index 7 down, yet they come out in index order, from
             // base at 0 to shadow at 7.
             for (int i = 7; i >= 0; --i) s.Bar_T_Color[i] = "#" + std::to_string(i);
         },
         Block({"body{ scrollbar-base-color : #0; scrollbar-face-color : #1; "
                "scrollbar-track-color : #2; scrollbar-arrow-color : #3; "
                "scrollbar-3dlight-color : #4; scrollbar-highlight-color : #5; "
                "scrollbar-darkshadow-color : #6; scrollbar-shadow-color : #7; }"})},
        {"a cursor name gives its value", [](StyleSettings& s) { s.Oth_Cmb_Mouse[0] = "砂時計"; },
         Block({"body{ cursor : wait; }"})},
        {"half-width katakana is not a cursor name",
         [](StyleSettings& s) { s.Oth_Cmb_Mouse[0] = "ﾎﾟｲﾝﾀ"; }, Block({"body{ }"})},
        {"an English word is not a cursor name",
         [](StyleSettings& s) { s.Oth_Cmb_Mouse[0] = "pointer"; }, Block({"body{ }"})},
        {"page padding", [](StyleSettings& s) { s.Oth_Cmb_Margin1 = "5"; },
         Block({"body{ padding : 5pt; }"})},
        {"no border: its fields are not read",
         [](StyleSettings& s) {
             // With Oth_Op_Border at 0, colour, width and style are ignored even when set.
             s.Oth_T_Color = "red";
             s.Oth_Cmb_BWidth1 = "2";
             s.Oth_Cmb_BStyle = "実線";
         },
         Block({"body{ }"})},
        {"border with a style keyword",
         [](StyleSettings& s) {
             // A style from the page's list maps to its CSS keyword, and the width takes the
             // default unit "pt".
             s.Oth_Op_Border = 1;
             s.Oth_T_Color = "red";
             s.Oth_Cmb_BWidth1 = "2";
             s.Oth_Cmb_BStyle = "セル凸型";
         },
         Block({"body{ border-color : red; border-width : 2pt; border-style : outset; }"})},
        {"page padding and border width each take their own unit",
         [](StyleSettings& s) {
             // Oth_Cmb_Margin1 writes padding, not margin; each measure takes its own unit field.
             s.Oth_Cmb_Margin1 = "5";
             s.Oth_Cmb_Margin2 = "px";
             s.Oth_Op_Border = 1;
             s.Oth_Cmb_BWidth1 = "2";
             s.Oth_Cmb_BWidth2 = "mm";
         },
         Block({"body{ padding : 5px; border-width : 2mm; }"})},
        {"border with the standard style writes no border-style",
         [](StyleSettings& s) {
             // The standard style gives no border-style, while the border colour is still written.
             s.Oth_Op_Border = 1;
             s.Oth_T_Color = "red";
             s.Oth_Cmb_BStyle = "標準";
         },
         Block({"body{ border-color : red; }"})},
        {"a table-only style name is not a page border style",
         [](StyleSettings& s) {
             // The page border list and the table list differ; a name found only in the table list
             // is not matched here.
             s.Oth_Op_Border = 1;
             s.Oth_Cmb_BStyle = "二重線";
         },
         Block({"body{ }"})},
        {"a typed style name writes no border-style",
         [](StyleSettings& s) {
             // Only names from the list are matched, so a CSS keyword typed in writes nothing.
             s.Oth_Op_Border = 1;
             s.Oth_Cmb_BStyle = "dotted";
         },
         Block({"body{ }"})},
        {"later declarations keep their order",
         [](StyleSettings& s) {
             // The fields are set in jumbled order, yet the output follows a fixed order: color,
             // background, image, scroll bar, line-height, letter-spacing, cursor, padding,
             // border-style. Both spacing values are repeated in tr,td.
             s.Oth_Op_Border = 1;
             s.Oth_Cmb_BStyle = "実線";
             s.Oth_Cmb_Margin1 = "1";
             s.Oth_Cmb_Mouse[0] = "十字";
             s.Oth_Cmb_LSpase1 = {"2", "3"};
             s.Bar_T_Color[7] = "gray";
             SetImage(s, 0, 0, 0, 1);
             s.BG_T_Color = "white";
             s.T_T_Color[0] = "black";
         },
         Block({"body{ color : black; background-color : white; background-image : "
                "url(img/bg.png); background-repeat : repeat; background-attachment : fixed; "
                "scrollbar-shadow-color : gray; line-height : 2pt; letter-spacing : 3pt; "
                "cursor : crosshair; padding : 1pt; border-style : solid; }",
                "tr,td{ line-height : 2pt; letter-spacing : 3pt; }"})},
        {"expanded: a line per cell, blanks kept",
         [](StyleSettings& s) {
             // In the expanded layout each declaration is on its own line and keeps its trailing
             // blank.
             s.BG_T_Color = "red";
             s.T_Check_Italic[0] = true;
         },
         Block({"body{ ", "font-style : italic; ", "background-color : red; ", "}", "tr,td{ ",
                "font-style : italic; ", "}"}),
         LayoutMode::Expanded},
    });
}

// The position takes the horizontal word (with its trailing blank) only when
// the image repeats down or shows once, the vertical word only when it
// repeats across or shows once; every option button gives its own word.
TEST(BuildStyleBlock, ImagePositionWords) {
    // One image case: the three options and the repeat and position words they must give.
    struct Case {
        int arrangement;
        int side;
        int length;
        const char* repeat;
        const char* position;
    };
    // The horizontal word keeps its trailing blank even when it stands alone, as in "left "; with
    // no-repeat the same blank separates the two words.
    const Case cases[] = {
        {1, 2, 0, "repeat-x", "top"},          {1, 0, 1, "repeat-x", "center"},
        {1, 1, 2, "repeat-x", "bottom"},       {2, 0, 2, "repeat-y", "left "},
        {2, 1, 0, "repeat-y", "center "},      {2, 2, 1, "repeat-y", "right "},
        {3, 0, 0, "no-repeat", "left top"},    {3, 2, 2, "no-repeat", "right bottom"},
        {3, 0, 2, "no-repeat", "left bottom"}, {3, 1, 0, "no-repeat", "center top"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "arrangement " << c.arrangement << ", side " << c.side
                                          << ", length " << c.length);
        StyleSettings s;
        // Scroll is 0 in every case, so the attachment is always scroll.
        SetImage(s, c.arrangement, c.side, c.length, 0);
        const std::string expected =
            Block({std::string("body{ background-image : url(img/bg.png); background-repeat : ") +
                   c.repeat + "; background-position : " + c.position +
                   "; background-attachment : scroll; }"});
        EXPECT_TRUE(SameText(expected, BuildStyleBlock(s, LayoutMode::Compact, false)));
    }
}

// With T_Option1 at 1, tr,td copies the body's size, bold and italic but not its family or colour;
// at 0, it takes family, size, colour, bold and italic from the [1] members; line-height and
// letter-spacing go to tr,td in both modes.
TEST(BuildStyleBlock, TrTdRule) {
    RunCases({
        {"same settings: family and colour are not repeated",
         [](StyleSettings& s) {
             // Family and colour alone make no tr,td rule.
             s.T_Cmb_Font[0] = "serif";
             s.T_T_Color[0] = "red";
         },
         Block({"body{ font-family : serif; color : red; }"})},
        {"same settings: size and italic are repeated",
         [](StyleSettings& s) {
             s.T_Cmb_FontSize1[0] = "12";
             s.T_Check_Italic[0] = true;
         },
         Block({"body{ font-size : 12pt; font-style : italic; }",
                "tr,td{ font-size : 12pt; font-style : italic; }"})},
        {"same settings: size, bold and italic keep the body's order",
         [](StyleSettings& s) {
             // Set in reverse, the declarations still come out in the body's order: size, weight,
             // style.
             s.T_Check_Italic[0] = true;
             s.T_Check_Bold[0] = true;
             s.T_Cmb_FontSize1[0] = "12";
         },
         Block({"body{ font-size : 12pt; font-weight : bold; font-style : italic; }",
                "tr,td{ font-size : 12pt; font-weight : bold; font-style : italic; }"})},
        {"same settings: table text fields are ignored",
         [](StyleSettings& s) {
             // While T_Option1 is 1, the [1] members are not read at all.
             s.T_Cmb_Font[1] = "serif";
             s.T_Cmb_FontSize1[1] = "9";
             s.T_T_Color[1] = "blue";
             s.T_Check_Bold[1] = true;
             s.T_Check_Italic[1] = true;
         },
         Block({"body{ }"})},
        {"same settings: table text fields are ignored beside a tr,td rule",
         [](StyleSettings& s) {
             s.T_Check_Bold[0] = true;
             s.T_T_Color[1] = "blue";
             s.T_Check_Italic[1] = true;
         },
         Block({"body{ font-weight : bold; }", "tr,td{ font-weight : bold; }"})},
        {"separate settings: table colour alone",
         [](StyleSettings& s) {
             // T_Option1 at 0 gives the table its own text settings.
             s.T_Option1 = 0;
             s.T_T_Color[1] = "blue";
         },
         Block({"body{ }", "tr,td{ color : blue; }"})},
        {"separate settings: table font alone",
         [](StyleSettings& s) {
             s.T_Option1 = 0;
             s.T_Cmb_Font[1] = "serif";
         },
         Block({"body{ }", "tr,td{ font-family : serif; }"})},
        {"separate settings: table size alone",
         [](StyleSettings& s) {
             s.T_Option1 = 0;
             s.T_Cmb_FontSize1[1] = "9";
         },
         Block({"body{ }", "tr,td{ font-size : 9pt; }"})},
        {"separate settings: table bold alone",
         [](StyleSettings& s) {
             s.T_Option1 = 0;
             s.T_Check_Bold[1] = true;
         },
         Block({"body{ }", "tr,td{ font-weight : bold; }"})},
        {"separate settings: table italic alone",
         [](StyleSettings& s) {
             s.T_Option1 = 0;
             s.T_Check_Italic[1] = true;
         },
         Block({"body{ }", "tr,td{ font-style : italic; }"})},
        {"separate settings: body size is not repeated",
         [](StyleSettings& s) {
             // In separate mode the body's size is not copied into tr,td.
             s.T_Option1 = 0;
             s.T_Cmb_FontSize1[0] = "12";
         },
         Block({"body{ font-size : 12pt; }"})},
        {"separate settings: all table text, then spacing",
         [](StyleSettings& s) {
             s.T_Option1 = 0;
             s.T_Cmb_Font[1] = "serif";
             s.T_Cmb_FontSize1[1] = "9";
             s.T_Cmb_FontSize2[1] = "px";
             s.T_T_Color[1] = "blue";
             s.T_Check_Bold[1] = true;
             s.T_Check_Italic[1] = true;
             // Row [0] is line-height and row [1] is letter-spacing; the empty unit for [1] gives
             // the bare "1".
             s.Oth_Cmb_LSpase1 = {"1.5", "1"};
             s.Oth_Cmb_LSpase2 = {"em", ""};
         },
         Block({"body{ line-height : 1.5em; letter-spacing : 1; }",
                "tr,td{ font-family : serif; font-size : 9px; color : blue; font-weight : bold; "
                "font-style : italic; line-height : 1.5em; letter-spacing : 1; }"})},
        {"line height alone, same settings",
         [](StyleSettings& s) {
             s.Oth_Cmb_LSpase1[0] = "2";
             s.Oth_Cmb_LSpase2[0] = "em";
         },
         Block({"body{ line-height : 2em; }", "tr,td{ line-height : 2em; }"})},
        {"line height alone, separate settings",
         [](StyleSettings& s) {
             // Line height reaches tr,td in separate mode as well.
             s.T_Option1 = 0;
             s.Oth_Cmb_LSpase1[0] = "2";
             s.Oth_Cmb_LSpase2[0] = "em";
         },
         Block({"body{ line-height : 2em; }", "tr,td{ line-height : 2em; }"})},
        {"letter spacing alone", [](StyleSettings& s) { s.Oth_Cmb_LSpase1[1] = "1"; },
         Block({"body{ letter-spacing : 1pt; }", "tr,td{ letter-spacing : 1pt; }"})},
        {"the tr,td rule stands between the body rule and the table rules",
         [](StyleSettings& s) {
             // The rules come out as body, tr,td, table, td, whatever order the fields are set in.
             s.Ta_Cmb_Padding1[1] = "2";
             s.Ta_T_Color[0] = "gray";
             s.T_Check_Bold[0] = true;
         },
         Block({"body{ font-weight : bold; }", "tr,td{ font-weight : bold; }",
                "table{ border-color : gray; }", "td{ padding : 2pt; }"})},
    });
}

// Row [0] of each table field feeds the table rule and row [1] feeds the td rule; a td rule
// appears without a table rule when only [1] members are set.
TEST(BuildStyleBlock, TableRules) {
    RunCases({
        {"cell frame alone", [](StyleSettings& s) { s.Ta_T_Color[1] = "red"; },
         Block({"body{ }", "td{ border-color : red; }"})},
        {"margin alone makes the table rule", [](StyleSettings& s) { s.Ta_Cmb_Margin1[0] = "3"; },
         Block({"body{ }", "table{ margin : 3pt; }"})},
        {"padding alone makes the td rule", [](StyleSettings& s) { s.Ta_Cmb_Padding1[1] = "2"; },
         Block({"body{ }", "td{ padding : 2pt; }"})},
        {"each measurement takes its own unit field of its own frame",
         [](StyleSettings& s) {
             // Each measure takes the unit from its own unit field at the same index, for example
             // Width1[1] = "2" with Width2[1] = "mm" gives 2mm.
             s.Ta_Cmb_Width1 = {"1", "2"};
             s.Ta_Cmb_Width2 = {"px", "mm"};
             s.Ta_Cmb_Margin1[0] = "3";
             s.Ta_Cmb_Margin2 = {"em", "cm"};
             s.Ta_Cmb_Padding1[1] = "4";
             s.Ta_Cmb_Padding2 = {"pt", "ex"};
         },
         Block({"body{ }", "table{ border-width : 1px; margin : 3em; }",
                "td{ border-width : 2mm; padding : 4ex; }"})},
        {"standard style alone makes an empty rule",
         [](StyleSettings& s) { s.Ta_Cmb_Style[0] = "標準"; }, Block({"body{ }", "table{ }"})},
        {"width without unit",
         [](StyleSettings& s) {
             // An empty unit leaves the width bare.
             s.Ta_Cmb_Width1[0] = "1";
             s.Ta_Cmb_Width2[0] = "";
         },
         Block({"body{ }", "table{ border-width : 1; }"})},
        {"units alone make no rule",
         [](StyleSettings& s) {
             // Unit fields alone make no rule, since the numbers are empty.
             s.Ta_Cmb_Width2 = {"px", "px"};
             s.Ta_Cmb_Margin2 = {"em", "em"};
         },
         Block({"body{ }"})},
        {"every declaration in order, table before td",
         [](StyleSettings& s) {
             // The declaration order is border-color, border-width, border-style, margin, padding,
             // background-color, for both the table and the td rule.
             for (std::size_t i = 0; i < 2; ++i) {
                 s.Ta_T_BColor[i] = "bg";
                 s.Ta_Cmb_Padding1[i] = "4";
                 s.Ta_Cmb_Margin1[i] = "3";
                 s.Ta_Cmb_Style[i] = i == 0 ? "二重線" : "枠無し";
                 s.Ta_Cmb_Width1[i] = "2";
                 s.Ta_T_Color[i] = "c";
             }
         },
         Block({"body{ }",
                "table{ border-color : c; border-width : 2pt; border-style : double; "
                "margin : 3pt; padding : 4pt; background-color : bg; }",
                "td{ border-color : c; border-width : 2pt; border-style : none; margin : 3pt; "
                "padding : 4pt; background-color : bg; }"})},
        {"a typed style name writes no border-style, nor the table's keyword",
         [](StyleSettings& s) {
             // A style name typed in still makes the td rule, but it stays empty: only names from
             // the list give a keyword, and the td rule does not take the table's keyword.
             s.Ta_Cmb_Style = {"点線", "dotted"};
         },
         Block({"body{ }", "table{ border-style : dotted; }", "td{ }"})},
        {"expanded table group",
         [](StyleSettings& s) {
             // Expanded layout opens each rule on one line, puts each declaration on its own line
             // and closes with "}" alone.
             s.Ta_Cmb_Style = {"荒い点線", "枠凹型"};
         },
         Block({"body{ ", "}", "table{ ", "border-style : dashed; ", "}", "td{ ",
                "border-style : groove; ", "}"}),
         LayoutMode::Expanded},
    });
}

// Index 0 to 3 is link, visited, active and hover; these rules come before body, and a state with
// nothing set is skipped.
TEST(BuildStyleBlock, LinkRules) {
    RunCases({
        {"states in order, unset ones skipped",
         [](StyleSettings& s) {
             s.L_T_BColor[3] = "yellow";
             s.L_T_Color[1] = "purple";
         },
         Block(
             {"A:visited{ color : purple; }", "A:hover{ background-color : yellow; }", "body{ }"})},
        {"every declaration of a state, in order",
         [](StyleSettings& s) {
             // The order is color, bold, italic, text-decoration, background-color. The decoration
             // words build up as "overline", then " underline", then " line-through", followed by
             // ";" with no blank, so background-color comes right after it and underline or
             // line-through alone leave two blanks after the colon.
             s.L_T_BColor[2] = "b";
             s.L_Check_CenterLine[2] = true;
             s.L_Check_UnderLine[2] = true;
             s.L_Check_OverLine[2] = true;
             s.L_Check_Italic[2] = true;
             s.L_Check_Bold[2] = true;
             s.L_T_Color[2] = "c";
         },
         Block({"A:active{ color : c; font-weight : bold; font-style : italic; text-decoration "
                ": overline underline line-through;background-color : b; }",
                "body{ }"})},
        {"line-through alone has two blanks after the colon",
         [](StyleSettings& s) { s.L_Check_CenterLine[0] = true; },
         Block({"A:link{ text-decoration :  line-through;}", "body{ }"})},
        {"text-decoration then background colour, no blank between",
         [](StyleSettings& s) {
             s.L_Check_UnderLine[0] = true;
             s.L_T_BColor[0] = "red";
         },
         Block({"A:link{ text-decoration :  underline;background-color : red; }", "body{ }"})},
        {"a hover offset alone makes the hover rule",
         [](StyleSettings& s) { s.Oth_Cmb_LinkZure1[1] = "2"; },
         Block({"A:hover{ position : relative; top : 2pt; }", "body{ }"})},
        {"an offset unit alone makes nothing",
         [](StyleSettings& s) { s.Oth_Cmb_LinkZure2[1] = "px"; }, Block({"body{ }"})},
        {"one attribute alone makes its state's rule",
         [](StyleSettings& s) {
             // Each state gets its own rule from a single attribute.
             s.L_Check_Italic[0] = true;
             s.L_Check_OverLine[1] = true;
             s.L_Check_Bold[2] = true;
             s.L_Check_UnderLine[3] = true;
         },
         Block({"A:link{ font-style : italic; }", "A:visited{ text-decoration : overline;}",
                "A:active{ font-weight : bold; }", "A:hover{ text-decoration :  underline;}",
                "body{ }"})},
        {"the offsets follow the hover background colour",
         [](StyleSettings& s) {
             // Offsets come after the hover background colour, with "position : relative;" written
             // once before them.
             s.Oth_Cmb_LinkZure1[3] = "1";
             s.L_T_BColor[3] = "yellow";
         },
         Block({"A:hover{ background-color : yellow; position : relative; right : 1pt; }",
                "body{ }"})},
        {"all four offsets after the hover declarations",
         [](StyleSettings& s) {
             // Offset indices 0 to 3 give bottom, top, left and right; each takes the unit at its
             // own index in Oth_Cmb_LinkZure2, and an empty unit leaves the number bare.
             s.L_Check_Bold[3] = true;
             s.Oth_Cmb_LinkZure1 = {"1", "2", "3", "4"};
             s.Oth_Cmb_LinkZure2 = {"px", "", "em", "pt"};
         },
         Block({"A:hover{ font-weight : bold; position : relative; bottom : 1px; top : 2; "
                "left : 3em; right : 4pt; }",
                "body{ }"})},
        {"link cursor without link rules, preview classes add nothing",
         [](StyleSettings& s) { s.Oth_Cmb_Mouse[1] = "ヘルプ"; },
         Block({"A{ cursor : help; }", "body{ }"}), LayoutMode::Compact, true},
        {"a typed link cursor makes no rule", [](StyleSettings& s) { s.Oth_Cmb_Mouse[1] = "hand"; },
         Block({"body{ }"})},
        {"every state again under its preview class, in order",
         [](StyleSettings& s) {
             // With preview classes, a blank line follows the last rule, then each state's rule is
             // repeated under .link, .visited, .active or .hover; "-->" follows the last one with
             // no line break between them.
             s.L_T_Color = {"a", "b", "c", "d"};
         },
         "<style type='text/css'>\r\n<!--\r\nA:link{ color : a; }\r\nA:visited{ color : b; }\r\n"
         "A:active{ color : c; }\r\nA:hover{ color : d; }\r\nbody{ }\r\n\r\n"
         ".link{ color : a; }\r\n.visited{ color : b; }\r\n.active{ color : c; }\r\n"
         ".hover{ color : d; }-->\r\n</style>\r\n",
         LayoutMode::Compact, true},
        {"preview classes follow the last group written",
         [](StyleSettings& s) {
             // The preview classes come after the last group written, here the td rule, not right
             // after the link rules.
             s.L_T_Color[2] = "red";
             s.Ta_T_BColor[1] = "gray";
         },
         "<style type='text/css'>\r\n<!--\r\nA:active{ color : red; }\r\nbody{ }\r\n"
         "td{ background-color : gray; }\r\n\r\n.active{ color : red; }-->\r\n</style>\r\n",
         LayoutMode::Compact, true},
    });
}

// A second call on a copy of the record must give the same text as the first.
TEST(BuildStyleBlock, EqualRecordsGiveEqualBlocks) {
    StyleSettings s;
    s.L_Check_Bold = {true, true, true, true};
    s.Ta_Cmb_Style = {"実線", "x"};
    const std::string first = BuildStyleBlock(s, LayoutMode::Expanded, true);
    EXPECT_EQ(first, BuildStyleBlock(StyleSettings(s), LayoutMode::Expanded, true));
}

}  // namespace
}  // namespace tavisko

namespace tavisko {
namespace {

// Both layouts hold the same cells in the same order: only line breaks differ.
TEST(BuildStyleBlock, LayoutsDifferOnlyInLineBreaks) {
    // Takes the string by value and removes every CR and LF, leaving only the cells to compare.
    auto withoutBreaks = [](std::string text) {
        std::erase(text, '\r');
        std::erase(text, '\n');
        return text;
    };
    // testing::SampleRecords gives name and record pairs; each one is built in both layouts, with
    // and without preview classes.
    for (const auto& [name, record] : testing::SampleRecords()) {
        SCOPED_TRACE(name);
        for (bool preview : {false, true}) {
            const std::string compact = BuildStyleBlock(record, LayoutMode::Compact, preview);
            const std::string expanded = BuildStyleBlock(record, LayoutMode::Expanded, preview);
            EXPECT_EQ(withoutBreaks(compact), withoutBreaks(expanded));
            // Both layouts open and close the style element the same way.
            EXPECT_TRUE(compact.starts_with("<style type='text/css'>\r\n<!--\r\n"));
            EXPECT_TRUE(expanded.ends_with("-->\r\n</style>\r\n"));
        }
    }
}

}  // namespace
}  // namespace tavisko

namespace tavisko {
namespace {

// Texts far longer than the generator's first buffer come through whole.
TEST(BuildStyleBlock, LongTexts) {
    StyleSettings s;
    const std::string font(10000, 'F');
    const std::string image(5000, 'i');
    s.T_Cmb_Font[0] = font;
    s.BG_T_Image = image;
    const std::string colour(3000, 'c');
    const std::string expected =
        "<style type='text/css'>\r\n<!--\r\nA:link{ color : " + colour + "; }\r\n" +
        "body{ font-family : " + font + "; background-image : url(" + image +
        "); background-repeat : repeat; background-attachment : scroll; }\r\n" +
        "\r\n.link{ color : " + colour + "; }-->\r\n</style>\r\n";
    // L_T_Color[0] is set after the expected text is built, which is fine: only the record passed
    // to the generator matters.
    s.L_T_Color[0] = colour;
    EXPECT_TRUE(testing::SameText(expected, BuildStyleBlock(s, LayoutMode::Compact, true)));
}

// A text longer than 32 bits can count comes through whole. Needs about
// 20 GB of memory, so it runs only when asked for:
//   style_test --gtest_also_run_disabled_tests --gtest_filter='*Past4GiB*'
TEST(BuildStyleBlock, DISABLED_TextPast4GiB) {
    // 2^32 + 7 bytes, more than a 32-bit count can hold, so any length kept in 32 bits would wrap.
    constexpr std::size_t kSize = (std::size_t{1} << 32) + 7;
    StyleSettings s;
    s.BG_T_Color.assign(kSize, 'c');
    // The last four bytes become "tail", so the end of the value can be told apart in the output.
    s.BG_T_Color.replace(kSize - 4, 4, "tail");
    const std::string block = BuildStyleBlock(s, LayoutMode::Compact, false);
    // The record's 4 GiB string is freed before the comparisons, while the block is still held.
    s = StyleSettings();  // give the memory back before comparing
    const std::string_view head = "<style type='text/css'>\r\n<!--\r\nbody{ background-color : ";
    const std::string_view tail = "tail; }\r\n-->\r\n</style>\r\n";
    // The block is head + value + the rest of tail; the first four bytes of tail are the value's
    // own last four, hence the minus 4.
    ASSERT_EQ(block.size(), head.size() + kSize + tail.size() - 4);
    EXPECT_TRUE(block.starts_with(head));
    EXPECT_TRUE(block.ends_with(tail));
}

}  // namespace
}  // namespace tavisko
