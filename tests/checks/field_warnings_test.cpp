// Which fields get a warning, with which message, and against which
// background the text colours are measured.
#include "checks/field_warnings.h"

#include <gtest/gtest.h>

#include <string>

namespace tavisko {
namespace {

// A warning as "field[index] kind ratio", for readable comparisons.
std::string Describe(const FieldWarning& w) {
    // The names are picked by the kind's integer value, so their order has to follow the
    // enumerators of WarningKind, and a kind added there needs a name here too.
    const char* kinds[] = {"NotColour", "NotNumber", "LowContrast"};
    // Fields that hold a single value report index -1, which std::to_string prints as it is,
    // giving for example "Oth_T_Color[-1]".
    std::string text = std::string(w.field) + "[" + std::to_string(w.index) + "] " +
                       kinds[static_cast<int>(w.kind)];
    // Only contrast warnings carry a ratio worth showing. It goes through the same two-decimal cut
    // as the messages, so #777777 on white appears as "4.47".
    if (w.kind == WarningKind::LowContrast) text += " " + FormatContrastRatio(w.ratio);
    return text;
}

// Keeps the order that FindFieldWarnings returns, so every comparison against Texts below checks
// the order of the warnings as well as what they say.
std::vector<std::string> Describe(const StyleSettings& settings) {
    std::vector<std::string> texts;
    for (const FieldWarning& w : FindFieldWarnings(settings)) texts.push_back(Describe(w));
    return texts;
}

using Texts = std::vector<std::string>;

TEST(FieldWarningsTest, StartSettingsAndGoodTextsGiveNone) {
    EXPECT_EQ(Describe(StyleSettings{}), Texts{});
    StyleSettings s;
    // Black on the default white page reaches the top ratio of 21:1, far above the 4.5 minimum.
    s.T_T_Color[0] = "#000000";
    s.T_Cmb_FontSize1[0] = "12";
    // A colour name is read as a colour, and the black text above still stands at 21:1 on it.
    s.BG_T_Color = "white";
    s.Bar_T_Color[3] = "rgb(0, 0, 0)";
    s.Oth_Cmb_LSpase1[0] = "1.5";
    s.Ta_Cmb_Style[0] = "実線";    // not a number field
    s.T_Cmb_FontSize2[0] = "abc";  // a unit, not checked
    EXPECT_EQ(Describe(s), Texts{});
}

TEST(FieldWarningsTest, EveryColourAndNumberFieldIsChecked) {
    StyleSettings s;
    // Each value below breaks a different rule. A non-ASCII word is no CSS colour name.
    s.T_T_Color[1] = "赤";
    s.L_T_Color[2] = "blu";
    s.L_T_BColor[3] = "#12";
    s.Ta_T_Color[1] = "x";
    // A lone space counts as a value and is refused, so blanks are not treated like an empty
    // field.
    s.Ta_T_BColor[0] = " ";
    // BG_T_Image takes free text and never appears among the warnings.
    s.BG_T_Image = "not checked";
    s.Bar_T_Color[7] = "FF0000";
    s.Oth_T_Color = "rgb(1,2)";
    s.T_Cmb_FontSize1[1] = "大";
    s.Ta_Cmb_Width1[0] = "1px";
    // A trailing point with no digits is refused, and so is the trailing space below, so values
    // are not trimmed before they are read.
    s.Ta_Cmb_Margin1[1] = "1.";
    s.Ta_Cmb_Padding1[0] = "a";
    s.Oth_Cmb_Margin1 = "5 ";
    s.Oth_Cmb_BWidth1 = "--1";
    // A comma as the decimal mark is refused; only the point counts.
    s.Oth_Cmb_LSpase1[1] = "1,5";
    s.Oth_Cmb_LinkZure1[3] = "上";
    // The expected order is not the order of the assignments above. T_Cmb_FontSize1 comes before
    // T_T_Color, and Oth_Cmb_Margin1 comes before Oth_T_Color, so the warnings follow the
    // checker's own walk through the fields.
    EXPECT_EQ(Describe(s), (Texts{
                               "T_Cmb_FontSize1[1] NotNumber",
                               "T_T_Color[1] NotColour",
                               "L_T_Color[2] NotColour",
                               "L_T_BColor[3] NotColour",
                               "Ta_T_Color[1] NotColour",
                               "Ta_Cmb_Width1[0] NotNumber",
                               "Ta_Cmb_Margin1[1] NotNumber",
                               "Ta_Cmb_Padding1[0] NotNumber",
                               "Ta_T_BColor[0] NotColour",
                               "Bar_T_Color[7] NotColour",
                               "Oth_Cmb_Margin1[-1] NotNumber",
                               "Oth_T_Color[-1] NotColour",
                               "Oth_Cmb_BWidth1[-1] NotNumber",
                               "Oth_Cmb_LSpase1[1] NotNumber",
                               "Oth_Cmb_LinkZure1[3] NotNumber",
                           }));
}

TEST(FieldWarningsTest, MessagesAreJapaneseAndGiveTheRatio) {
    StyleSettings s;
    // "#GG" holds letters that are no hex digits, so the background is refused and the page stays
    // white.
    s.BG_T_Color = "#GG";
    s.Oth_Cmb_BWidth1 = "thin";
    // #999999 on white comes to about 2.848. The ratio is cut, not rounded, so the message reads
    // 2.84 and not 2.85.
    s.T_T_Color[0] = "#999999";
    const std::vector<FieldWarning> warnings = FindFieldWarnings(s);
    // The format warnings come first and the contrast warning comes last, the same order the
    // contrast cases below show whenever both kinds appear.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(warnings[0].message,
              "CSS の色として読めません（#FF8000、red、rgb(255, 128, 0) などの形で書きます）");
    EXPECT_EQ(warnings[1].message, "数値として読めません（12、1.5、-2 などの形で書きます）");
    // #999999 on the white page that the unreadable background leaves.
    EXPECT_EQ(warnings[2].message,
              "文字色と背景色のコントラスト比が 2.84:1 です（4.5:1 以上を推奨）");
}

TEST(FieldWarningsTest, ContrastAgainstTheBackgroundItStandsOn) {
    struct Case {
        const char* name;
        void (*set)(StyleSettings&);
        Texts expected;
    };
    // #777777 on white comes to about 4.477 and is cut to 4.47, below the 4.5 minimum. #767676
    // comes to about 4.54 and gives no warning.
    const Case cases[] = {
        {"grey text on the default white page",
         [](StyleSettings& s) { s.T_T_Color[0] = "#777777"; },
         {"T_T_Color[0] LowContrast 4.47"}},
        {"a slightly darker grey passes", [](StyleSettings& s) { s.T_T_Color[0] = "#767676"; }, {}},
        {"no text colour: nothing to compare",
         [](StyleSettings& s) { s.BG_T_Color = "black"; },
         {}},
        {"white on white",
         [](StyleSettings& s) {
             s.T_T_Color[0] = "white";
             // White written as a name and white written in hex are the same colour, so the ratio
             // is exactly 1.00.
             s.BG_T_Color = "#FFFFFF";
         },
         {"T_T_Color[0] LowContrast 1.00"}},
        {"white on black passes",
         [](StyleSettings& s) {
             s.T_T_Color[0] = "white";
             s.BG_T_Color = "black";
         },
         {}},
        {"a page background that is no colour leaves the white page",
         [](StyleSettings& s) {
             s.T_T_Color[0] = "white";
             // The misspelt background gets its own warning, and the text is then measured against
             // white, as if no background had been set.
             s.BG_T_Color = "blak";
         },
         {"BG_T_Color[-1] NotColour", "T_T_Color[0] LowContrast 1.00"}},
        {"a system colour is not compared",
         [](StyleSettings& s) {
             s.T_T_Color[0] = "white";
             // Canvas is accepted, so no NotColour appears, yet the body text is not measured
             // against it.
             s.BG_T_Color = "Canvas";
         },
         {}},
        {"translucent text is painted over its background",
         [](StyleSettings& s) { s.T_T_Color[0] = "rgba(0, 0, 0, 0.3)"; },
         {"T_T_Color[0] LowContrast 2.09"}},
        {"body text on a table background (same settings)",
         [](StyleSettings& s) {
             s.T_T_Color[0] = "black";
             // With T_Option1 left at its default, the table uses the body text colour. Black on
             // #333333 (luminance about 0.033) gives 0.05 to 0.083, which is 1.66.
             s.Ta_T_BColor[0] = "#333333";
         },
         {"T_T_Color[0] LowContrast 1.66"}},
        {"the cell background before the table background",
         [](StyleSettings& s) {
             s.T_T_Color[0] = "black";
             s.Ta_T_BColor[0] = "#333333";
             // The cell background is checked before the table background, so black on a white
             // cell passes even though the table behind it is dark.
             s.Ta_T_BColor[1] = "white";
         },
         {}},
        {"a cell background alone",
         [](StyleSettings& s) {
             s.T_T_Color[0] = "black";
             s.Ta_T_BColor[1] = "#333333";
         },
         {"T_T_Color[0] LowContrast 1.66"}},
        // The page's system colour does not show through an opaque cell, so
        // the table text is measured; the body text on the page is not.
        {"an opaque cell hides a page in a system colour",
         [](StyleSettings& s) {
             s.T_T_Color[0] = "white";
             s.Ta_T_BColor[1] = "white";
             s.BG_T_Color = "Canvas";
         },
         {"T_T_Color[0] LowContrast 1.00"}},
        {"the table's own text colour when the settings are separate",
         [](StyleSettings& s) {
             // T_Option1 = 0 gives the table its own text colour, T_T_Color[1]. Yellow on white
             // (luminance about 0.928) gives 1.05 / 0.978 = 1.07, while the black body text
             // passes.
             s.T_Option1 = 0;
             s.T_T_Color[0] = "black";
             s.T_T_Color[1] = "yellow";
         },
         {"T_T_Color[1] LowContrast 1.07"}},
        {"the table's own colour is ignored with the same settings",
         [](StyleSettings& s) {
             s.T_T_Color[0] = "black";
             // With T_Option1 at its default, the table's own colour is not measured, so yellow on
             // white gives nothing.
             s.T_T_Color[1] = "yellow";
         },
         {}},
        {"a table colour that is no colour leaves the body's",
         [](StyleSettings& s) {
             s.T_Option1 = 0;
             s.T_T_Color[0] = "black";
             // The refused table colour is replaced by the body's black, which is measured on
             // #333333, and the warning names T_T_Color[0].
             s.T_T_Color[1] = "blak";
             s.Ta_T_BColor[0] = "#333333";
         },
         {"T_T_Color[1] NotColour", "T_T_Color[0] LowContrast 1.66"}},
        {"the table falls back to the page background",
         [](StyleSettings& s) {
             s.T_Option1 = 0;
             s.T_T_Color[1] = "white";
             // With no cell or table background, the table text is measured against the page
             // colour. The body text is empty, so only one warning appears.
             s.BG_T_Color = "yellow";
         },
         {"T_T_Color[1] LowContrast 1.07"}},
        {"a translucent cell over the table background",
         [](StyleSettings& s) {
             s.T_T_Color[0] = "white";
             s.Ta_T_BColor[0] = "black";
             // The same field is measured twice. First the body text on the default white page
             // gives 1.00. Then the table text on the half-white cell, mixed over the black table
             // into a mid grey, gives 3.94.
             s.Ta_T_BColor[1] = "rgba(255, 255, 255, 0.5)";
         },
         {"T_T_Color[0] LowContrast 1.00", "T_T_Color[0] LowContrast 3.94"}},
        {"a link on its own background",
         [](StyleSettings& s) {
             s.L_T_Color[1] = "#FF0000";
             // Red (luminance 0.2126) on magenta (0.2848) gives 0.3348 / 0.2626 = 1.27.
             s.L_T_BColor[1] = "#FF00FF";
         },
         {"L_T_Color[1] LowContrast 1.27"}},
        {"a link falls back to the page background",
         [](StyleSettings& s) {
             // State 3 has no background of its own, so it falls back to the page and not to state
             // 2's background. White on #EEEEEE (luminance about 0.855) gives 1.05 / 0.905 = 1.16.
             s.L_T_Color[3] = "white";
             s.BG_T_Color = "#EEEEEE";
             s.L_T_BColor[2] = "black";  // another state's background
         },
         {"L_T_Color[3] LowContrast 1.16"}},
        {"a link background alone: nothing to compare",
         [](StyleSettings& s) { s.L_T_BColor[0] = "white"; },
         {}},
    };
    // Each case starts from fresh default settings, so no case inherits fields set by another one,
    // and SCOPED_TRACE names the case that fails.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StyleSettings s;
        c.set(s);
        EXPECT_EQ(Describe(s), c.expected);
    }
}

TEST(FieldWarningsTest, RatioIsCutToTwoDecimals) {
    EXPECT_EQ(FormatContrastRatio(21.0), "21.00");
    // A shortfall of 1e-12 still reads 21.00, whereas 1e-10 below 4.5 reads 4.49, so the allowance
    // lies between these two sizes.
    EXPECT_EQ(FormatContrastRatio(21.0 - 1e-12), "21.00");
    // Rounding would give 4.50; cutting gives 4.49.
    EXPECT_EQ(FormatContrastRatio(4.4999), "4.49");
    // Short of 4.5 by less than the rounding allowance: still short.
    EXPECT_EQ(FormatContrastRatio(4.5 - 1e-10), "4.49");
    EXPECT_EQ(FormatContrastRatio(4.5), "4.50");
    EXPECT_EQ(FormatContrastRatio(3.2), "3.20");
    EXPECT_EQ(FormatContrastRatio(1.0), "1.00");
}

TEST(FieldWarningsTest, ARatioJustShortOfTheMinimumReadsShort) {
    // #C14E60 on #00000D comes to 4.4999999996.
    StyleSettings s;
    s.T_T_Color[0] = "#C14E60";
    s.BG_T_Color = "#00000D";
    const std::vector<FieldWarning> warnings = FindFieldWarnings(s);
    ASSERT_EQ(warnings.size(), 1u);
    // The ratio is below 4.5, so the warning is raised, and the message must then read 4.49.
    // Rounding to 4.50 would show a passing value inside a warning.
    EXPECT_LT(warnings[0].ratio, 4.5);
    EXPECT_NE(warnings[0].message.find("コントラスト比が 4.49:1 です"), std::string::npos)
        << warnings[0].message;
}

TEST(FieldWarningsTest, FieldsAreDescribedInJapanese) {
    // The index picks the member of the row; for the link rows, 3 is the state when the cursor
    // touches the link.
    EXPECT_EQ(DescribeField("T_T_Color", 0), "本文の文字色");
    EXPECT_EQ(DescribeField("L_T_BColor", 3), "カーソルが触れた時のリンクの背景色");
    EXPECT_EQ(DescribeField("Bar_T_Color", 3), "スクロールバーの矢印の色");
    EXPECT_EQ(DescribeField("BG_T_Color", -1), "背景色");
    EXPECT_EQ(DescribeField("Oth_Cmb_LinkZure1", 2), "リンクのずれ（右）");
    // A field that is never checked has no description and gives an empty string.
    EXPECT_EQ(DescribeField("BG_T_Image", -1), "");
    // The members of the table's rows: 0 the table (outer frame), 1 the cells.
    EXPECT_EQ(DescribeField("T_T_Color", 1), "テーブル内の文字色");
    EXPECT_EQ(DescribeField("Ta_T_BColor", 0), "テーブルの背景色");
    EXPECT_EQ(DescribeField("Ta_T_BColor", 1), "セルの背景色");
    EXPECT_EQ(DescribeField("Ta_T_Color", 0), "外枠の色");
    EXPECT_EQ(DescribeField("Ta_Cmb_Width1", 1), "セル枠の太さ");
}

}  // namespace
}  // namespace tavisko
