// The preview-only styles: which scroll-bar colour lands on which part, what
// a text that is no colour does, the font stand-ins and the script that
// carries the style sheet.
#include "preview/preview_styles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "style/vocabularies.h"

namespace tavisko {
namespace {

using Bars = std::array<std::string, 8>;

// Starts from the default settings and replaces only the eight scroll-bar texts, so each case
// differs from the start state in Bar_T_Color alone.
StyleSettings WithBars(const Bars& bars) {
    StyleSettings settings;
    settings.Bar_T_Color = bars;
    return settings;
}

// The declarations of the rule for selector, exactly: the text between its
// braces, or "(none)" when the sheet has no such rule.
std::string RuleBody(const std::string& css, std::string_view selector) {
    // The trailing " {" keeps "::-webkit-scrollbar" from matching "::-webkit-scrollbar-track {".
    // It also keeps ":single-button" from matching the four arrow rules, whose selectors go on
    // with ":vertical" or ":horizontal".
    const std::string head = std::string(selector) + " {";
    std::size_t at = 0;
    while ((at = css.find(head, at)) != std::string::npos) {
        // Only a match at the start of the sheet or just after a newline counts as a rule head;
        // the same text found mid-line is passed over.
        if (at == 0 || css[at - 1] == '\n') {
            const std::size_t open = at + head.size();
            // The body runs from just after the brace to the next "}\n". For example, "
            // background-color: rgb(240,240,240); " keeps its leading space and trailing "; ". If
            // no "}\n" follows, substr clamps the count and takes the rest of the sheet.
            return css.substr(open, css.find("}\n", open) - open);
        }
        // Moves past this match; without it, find would return the same position forever.
        at += head.size();
    }
    return "(none)";
}

// Both cases must give an empty sheet. One is the all-empty default. In the other, no text parses
// as a colour, including texts with ';' or '}' that would end a declaration or rule if copied into
// the sheet.
TEST(ScrollBarStyles, NothingWhenNoTextIsAColour) {
    const std::vector<Bars> cases = {
        {},
        {"zzz", "12", "#12345", "rgb(1,2)", " ", "", "red;}", "#ff0000; } body { display: none"},
    };
    for (const Bars& bars : cases) {
        // bars[7] labels a failure with the case's last text, which is empty for the default case.
        EXPECT_EQ(BuildScrollBarStyles(WithBars(bars)), "") << bars[7];
    }
}

// With the base empty, the scroll bar and corner fall back to rgb(240,240,240), the track to
// rgb(200,200,200) and the arrow fill to rgb(0,0,0). "#FF0000" becomes rgb(255,0,0) on both the
// thumb and the buttons.
TEST(ScrollBarStyles, OneFaceColourGivesTheWholeSheet) {
    // Only the face is set: every other part keeps its classic colour.
    const std::string expected =
        "::-webkit-scrollbar { width: 16px; height: 16px; background-color: rgb(240,240,240); }\n"
        "::-webkit-scrollbar-corner { background-color: rgb(240,240,240); }\n"
        "::-webkit-scrollbar-track { background-color: rgb(200,200,200); }\n"
        "::-webkit-scrollbar-thumb { background-color: rgb(255,0,0); border: 1px solid; "
        "border-color: rgb(227,227,227) rgb(105,105,105) rgb(105,105,105) rgb(227,227,227); "
        "box-shadow: inset 1px 1px rgb(255,255,255), inset -1px -1px rgb(160,160,160); }\n"
        "::-webkit-scrollbar-button:single-button { display: block; width: 16px; height: 16px; "
        "background-color: rgb(255,0,0); border: 1px solid; "
        "border-color: rgb(227,227,227) rgb(105,105,105) rgb(105,105,105) rgb(227,227,227); "
        "box-shadow: inset 1px 1px rgb(255,255,255), inset -1px -1px rgb(160,160,160); "
        "background-repeat: no-repeat; background-position: center; }\n"
        "::-webkit-scrollbar-button:single-button:vertical:decrement { background-image: "
        "url(\"data:image/svg+xml,<svg xmlns='http://www.w3.org/2000/svg' width='8' "
        "height='8'><path d='M0 6H8L4 2Z' fill='rgb(0,0,0)'/></svg>\"); }\n"
        "::-webkit-scrollbar-button:single-button:vertical:increment { background-image: "
        "url(\"data:image/svg+xml,<svg xmlns='http://www.w3.org/2000/svg' width='8' "
        "height='8'><path d='M0 2H8L4 6Z' fill='rgb(0,0,0)'/></svg>\"); }\n"
        "::-webkit-scrollbar-button:single-button:horizontal:decrement { background-image: "
        "url(\"data:image/svg+xml,<svg xmlns='http://www.w3.org/2000/svg' width='8' "
        "height='8'><path d='M6 0V8L2 4Z' fill='rgb(0,0,0)'/></svg>\"); }\n"
        "::-webkit-scrollbar-button:single-button:horizontal:increment { background-image: "
        "url(\"data:image/svg+xml,<svg xmlns='http://www.w3.org/2000/svg' width='8' "
        "height='8'><path d='M2 0V8L6 4Z' fill='rgb(0,0,0)'/></svg>\"); }\n";
    // Two initialisers fill members 0 and 1; the other six stay empty strings.
    EXPECT_EQ(BuildScrollBarStyles(WithBars({"", "#FF0000"})), expected);
}

TEST(ScrollBarStyles, EachColourReachesItsPieceAndBaseFillsTheRest) {
    // base, face, track, arrow, 3D light, highlight, dark shadow, shadow
    const Bars all = {"#000001", "#000002", "#000003", "#000004",
                      "#000005", "#000006", "#000007", "#000008"};
    // "navy" becomes rgb(0,0,128). Every other text is empty or no colour, so every piece takes
    // the base.
    const Bars baseOnly = {"navy", "", "not a colour", "", "", "", "", ""};
    // " #0A0B0C " is read despite its blanks and becomes rgb(10,11,12), which the empty face takes
    // too. In "RGB(10%, 0%, 100%)", 10% of 255 is 25.5 and comes out 26. In "#ff000080", the alpha
    // 0x80 = 128 gives 128/255. "transparent" becomes rgba(0,0,0,0) and "ButtonShadow" is
    // lowercased. The empty highlight and shadow fall back to the base.
    const Bars mixed = {" #0A0B0C ",   "", "RGB(10%, 0%, 100%)", "#ff000080",
                        "transparent", "", "ButtonShadow",       ""};
    // edges lists the border-color values in CSS order: top, right, bottom, left. The "all" case
    // shows the 3D light (index 4) on the top and left, and the dark shadow (index 6) on the right
    // and bottom.
    struct Case {
        const char* name;
        Bars bars;
        std::string base, face, track, arrowFill, edges, insets;
    };
    const Case cases[] = {
        {"EveryPieceItsOwn", all, "rgb(0,0,1)", "rgb(0,0,2)", "rgb(0,0,3)", "rgb(0,0,4)",
         "rgb(0,0,5) rgb(0,0,7) rgb(0,0,7) rgb(0,0,5)",
         "inset 1px 1px rgb(0,0,6), inset -1px -1px rgb(0,0,8)"},
        {"BaseForEveryPieceNotSetOrNoColour", baseOnly, "rgb(0,0,128)", "rgb(0,0,128)",
         "rgb(0,0,128)", "rgb(0,0,128)", "rgb(0,0,128) rgb(0,0,128) rgb(0,0,128) rgb(0,0,128)",
         "inset 1px 1px rgb(0,0,128), inset -1px -1px rgb(0,0,128)"},
        {"FormsOfColourNormalised", mixed, "rgb(10,11,12)", "rgb(10,11,12)", "rgb(26,0,255)",
         "rgba(255,0,0,0.5019607843137255)",
         "rgba(0,0,0,0) buttonshadow buttonshadow rgba(0,0,0,0)",
         "inset 1px 1px rgb(10,11,12), inset -1px -1px rgb(10,11,12)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string css = BuildScrollBarStyles(WithBars(c.bars));
        // This is the exact border and box-shadow text that follows the face colour in both the
        // thumb and the button rules.
        const std::string edges =
            "border: 1px solid; border-color: " + c.edges + "; box-shadow: " + c.insets + "; ";
        EXPECT_EQ(RuleBody(css, "::-webkit-scrollbar"),
                  " width: 16px; height: 16px; background-color: " + c.base + "; ");
        EXPECT_EQ(RuleBody(css, "::-webkit-scrollbar-corner"),
                  " background-color: " + c.base + "; ");
        EXPECT_EQ(RuleBody(css, "::-webkit-scrollbar-track"),
                  " background-color: " + c.track + "; ");
        // The thumb rule must hold nothing beyond the face and its edges.
        EXPECT_EQ(RuleBody(css, "::-webkit-scrollbar-thumb"),
                  " background-color: " + c.face + "; " + edges);
        // The button rule carries more declarations after the edges, such as background-repeat, so
        // only a substring is checked.
        EXPECT_NE(RuleBody(css, "::-webkit-scrollbar-button:single-button")
                      .find("background-color: " + c.face + "; " + edges),
                  std::string::npos);
        // Only one arrow is checked here; in the full sheet above, all four arrows share the same
        // fill.
        EXPECT_NE(RuleBody(css, "::-webkit-scrollbar-button:single-button:vertical:increment")
                      .find("fill='" + c.arrowFill + "'"),
                  std::string::npos);
    }
}

TEST(FontStandIns, EveryListedNameBoundToFacesOfItsKind) {
    EXPECT_EQ(BuildFontStandInStyles(),
              "@font-face { font-family: \"ＭＳ Ｐゴシック\"; src: local(\"IPAPGothic\"), "
              "local(\"IPA Pゴシック\"), local(\"Noto Sans CJK JP Regular\"); }\n"
              "@font-face { font-family: \"ＭＳ Ｐ明朝\"; src: local(\"IPAPMincho\"), "
              "local(\"IPA P明朝\"), local(\"Noto Serif CJK JP Regular\"); }\n"
              "@font-face { font-family: \"ＭＳ ゴシック\"; src: local(\"IPAGothic\"), "
              "local(\"IPAゴシック\"), local(\"Noto Sans Mono CJK JP Regular\"); }\n"
              "@font-face { font-family: \"ＭＳ 明朝\"; src: local(\"IPAMincho\"), "
              "local(\"IPA明朝\"); }\n"
              "@font-face { font-family: \"MS UI Gothic\"; src: local(\"IPAPGothic\"), "
              "local(\"IPA Pゴシック\"), local(\"Noto Sans CJK JP Regular\"); }\n");
    // A name added to the list without a stand-in would fail here.
    for (std::string_view name : FontNames) {
        // Every name in FontNames needs an entry of the same name in FaceStandIns; the missing
        // name is printed on failure.
        EXPECT_TRUE(std::ranges::any_of(FaceStandIns, [&](const FaceStandIn& s) {
            return s.name == name;
        })) << name;
    }
}

TEST(PreviewStyles, ScrollBarsThenFontsWhenAsked) {
    // "red" sits at index 0, the base, so the scroll-bar sheet is not empty.
    const StyleSettings settings = WithBars({"red"});
    EXPECT_EQ(BuildPreviewStyles(settings, true),
              BuildScrollBarStyles(settings) + BuildFontStandInStyles());
    EXPECT_EQ(BuildPreviewStyles(settings, false), BuildScrollBarStyles(settings));
    // Default settings give no scroll-bar text, so the output is only the fonts, or nothing.
    EXPECT_EQ(BuildPreviewStyles(StyleSettings{}, true), BuildFontStandInStyles());
    EXPECT_EQ(BuildPreviewStyles(StyleSettings{}, false), "");
}

// The answer is true when the page might name a listed face. ASCII letters fold in any case, and
// runs of CSS blanks (space, tab, LF, CR, FF) match one space. Fullwidth letters and ideographic
// spaces do not fold. CSS escapes, character references, linked sheets, @import and outside
// scripts count as true because a name could hide there. An empty page gives false.
TEST(PreviewStyles, StandInsForPagesThatMayNameAFaceOfTheList) {
    const struct {
        std::string page;
        bool may;
    } cases[] = {
        {"<p>本文だけのページ</p>", false},
        {"<style>body { font-family: \"ＭＳ Ｐゴシック\"; }</style>", true},
        {"<style>P { FONT: 12pt ＭＳ 明朝 }</style>", true},
        {"<font face=\"ＭＳ Ｐ明朝\">", true},
        {"font-family: ＭＳ ゴシック;", true},
        // ASCII letters in any case, blanks as an unquoted name reads them.
        {"font-family: ms ui GOTHIC", true},
        {"font-family: MS\n  UI\tGothic", true},
        // CR and form feed are CSS blanks too; every line of temp.html ends in CR LF.
        {"font-family: MS\r\nUI Gothic", true},
        {"font-family: MS\fUI\fGothic", true},
        // Only ASCII letters fold; an ideographic space is no CSS blank.
        {"font-family: ＭＳ\u3000Ｐゴシック", false},
        {"font-family: ｍｓ ゴシック", false},
        {"font-family: ＭＳ, Ｐゴシック", false},
        {"font-family: MS Gothic", false},
        // Names that may come out of sight.
        {"font-family: \\FF2D\\FF33 明朝", true},
        {"<p style=\"font-family: &#xFF2D;&#xFF33; 明朝\">", true},
        {"<LINK rel=\"stylesheet\" href=\"site.css\">", true},
        {"<style>@import url(site.css);</style>", true},
        {"<SCRIPT src=\"fonts.js\"></SCRIPT>", true},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MayNameStandInFace(c.page), c.may) << c.page;
    }
}

TEST(PreviewStyleScript, CarriesAnyTextAsOneStringLiteral) {
    const std::string head = "(function () { const sheet = new CSSStyleSheet(); sheet.replaceSync(";
    const std::string tail =
        "); document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet]; })();";
    const struct {
        std::string css;
        std::string literal;
    } cases[] = {
        {"", "\"\""},
        {"a { b: c; }\n", "\"a { b: c; }\\u000a\""},
        {"\"quoted\" \\ back", "\"\\\"quoted\\\" \\\\ back\""},
        {"\r\t\x01", "\"\\u000d\\u0009\\u0001\""},
        {"ＭＳ 明朝", "\"ＭＳ 明朝\""},
        {"x\u2028y\u2029z", "\"x\\u2028y\\u2029z\""},
        {"\u2029", "\"\\u2029\""},  // at the very end of the text too
        {"\"); alert(1); (\"", "\"\\\"); alert(1); (\\\"\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PreviewStyleScript(c.css), head + c.literal + tail) << c.css;
    }
}

}  // namespace
}  // namespace tavisko
