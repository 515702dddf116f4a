// Reading colour and number texts as a browser does, and the WCAG contrast
// ratio.
#include "style/css_values.h"

#include <gtest/gtest.h>

namespace tavisko {
namespace {

// Short hex forms double each digit, so "#F80" gives FF 88 00, which is 255, 136, 0; percentages
// scale to 255, so 50% gives 127.5, rounded to 128; alpha is a double, so it is compared within
// 1e-9.
TEST(CssColourTest, ColourTextsAndTheirValues) {
    struct Case {
        const char* text;
        Rgba rgba;
    };
    // Values outside their range are clamped and then rounded: "rgb(300, -20, 127.6)" gives 255,
    // 0, 128, and an alpha of 2 becomes 1. A hue may carry the units deg, rad, grad or turn, so
    // 0.5turn is 180 degrees, which is cyan. A negative hue wraps, so -120 gives 240, which is
    // blue. A saturation of 150% is clamped to 100%.
    const Case cases[] = {
        {"#FF8000", {255, 128, 0, 1.0}},
        {"#ff8000", {255, 128, 0, 1.0}},
        {"#F80", {255, 136, 0, 1.0}},
        {"#f808", {255, 136, 0, 0x88 / 255.0}},
        {"#FF800080", {255, 128, 0, 0x80 / 255.0}},
        {"  #000000\t", {0, 0, 0, 1.0}},
        {"red", {255, 0, 0, 1.0}},
        {"ReBeccaPurple", {102, 51, 153, 1.0}},
        {"lightgoldenrodyellow", {250, 250, 210, 1.0}},
        {"grey", {128, 128, 128, 1.0}},
        {"gray", {128, 128, 128, 1.0}},
        {"TRANSPARENT", {0, 0, 0, 0.0}},
        {"rgb(255, 128, 0)", {255, 128, 0, 1.0}},
        {"RGB(255,128,0)", {255, 128, 0, 1.0}},
        {"rgb( 100% , 50% , 0% )", {255, 128, 0, 1.0}},
        {"rgba(255, 128, 0, 0.5)", {255, 128, 0, 0.5}},
        {"rgba(255, 128, 0, 50%)", {255, 128, 0, 0.5}},
        {"rgba(1, 2, 3)", {1, 2, 3, 1.0}},
        {"rgb(1, 2, 3, .25)", {1, 2, 3, 0.25}},
        {"rgb(300, -20, 127.6)", {255, 0, 128, 1.0}},
        {"rgb(0, 0, 0, 2)", {0, 0, 0, 1.0}},
        {"rgb(255 128 0)", {255, 128, 0, 1.0}},
        {"rgb(255 128 0 / 0.25)", {255, 128, 0, 0.25}},
        {"rgb(1e2, 0, 0)", {100, 0, 0, 1.0}},
        // The values the web engine computes for the same texts.
        {"hsl(0, 100%, 50%)", {255, 0, 0, 1.0}},
        {"hsl(120deg 100% 25%)", {0, 128, 0, 1.0}},
        {"HSLA(240, 100%, 50%, 0.5)", {0, 0, 255, 0.5}},
        {"hsl(0.5turn 100% 50% / 25%)", {0, 255, 255, 0.25}},
        {"hsl(1rad, 50%, 50%)", {191, 186, 64, 1.0}},
        {"hsl(100grad 50% 50%)", {128, 191, 64, 1.0}},
        {"hsl(-120, 100%, 50%)", {0, 0, 255, 1.0}},
        {"hsl(0, 150%, 50%)", {255, 0, 0, 1.0}},
        {"hsla(0 100% 50%)", {255, 0, 0, 1.0}},
    };
    // The outer optional tells whether the text is a colour at all; the inner rgba is empty for
    // keyword colours, which the next test covers.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<CssColour> colour = ParseCssColour(c.text);
        ASSERT_TRUE(colour.has_value());
        ASSERT_TRUE(colour->rgba.has_value());
        EXPECT_EQ(colour->rgba->r, c.rgba.r);
        EXPECT_EQ(colour->rgba->g, c.rgba.g);
        EXPECT_EQ(colour->rgba->b, c.rgba.b);
        EXPECT_NEAR(colour->rgba->a, c.rgba.a, 1e-9);
    }
}

// currentColor and the system colours depend on where they are used, so they are accepted as
// colours but carry no RGB value.
TEST(CssColourTest, KeywordColoursHaveNoValue) {
    for (const char* text : {"currentColor", "ButtonFace", "threeddarkshadow", "Canvas"}) {
        SCOPED_TRACE(text);
        const std::optional<CssColour> colour = ParseCssColour(text);
        ASSERT_TRUE(colour.has_value());
        EXPECT_FALSE(colour->rgba.has_value());
    }
    // The keyword is stored in lower case, so "ButtonFace" gives "buttonface".
    EXPECT_EQ(ParseCssColour("ButtonFace")->keyword, "buttonface");
}

// Each text must be refused whole: hex with 2, 5 or 7 digits, or with bad digits; no '#'; trailing
// or extra words; full-width letters; too few or too many arguments; mixed comma and space syntax;
// a percentage among plain numbers in rgb; hsl without its percentages or with a percentage hue;
// none; units in the wrong place; a blank before '('; and texts that carry other CSS or markup.
TEST(CssColourTest, TextsThatAreNoColour) {
    const char* texts[] = {
        "",
        " ",
        "#",
        "#12",
        "#12345",
        "#1234567",
        "#GGHHII",
        "FF8000",
        "# FF8000",
        "reds",
        "red;",
        "red blue",
        "赤",
        "ｒｅｄ",
        "rgb(1, 2)",
        "rgb(1, 2, 3, 4, 5)",
        "rgb(1 2 3 4)",
        "rgb(1, 2 3)",
        "rgb(100%, 0, 0)",
        "rgb(1px, 2, 3)",
        "rgb(1, 2, 3",
        "rgb (1, 2, 3)",
        "rgb()",
        "rgb(1, 2, 3)x",
        "rgb(1,,2,3)",
        "hsl(0, 100, 50)",
        "hsl(0%, 100%, 50%)",
        "hsl(0 100% 50% 1)",
        "hsl(0, 100%, 50% / 0.5)",
        "hsl(none 100% 50%)",
        "rgb(1deg, 2, 3)",
        "rgb(1, 2, 3, 4deg)",
        "hsl(1px, 50%, 50%)",
        "red}body{color:blue",
        "url(x)",
        "</style><script>",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseCssColour(text).has_value());
    }
}

// A number is an optional sign, then digits with an optional fraction or a fraction alone, then an
// optional exponent; "1." and "1e" are refused, and so are blanks, units, full-width digits and
// hex.
TEST(CssNumberTest, NumberTexts) {
    const std::pair<const char*, bool> cases[] = {
        {"12", true},    {"0", true},    {"-2", true},    {"+3", true},     {"1.5", true},
        {".5", true},    {"-.5", true},  {"1e3", true},   {"2.5E-1", true}, {"007", true},
        {"", false},     {" ", false},   {"12 ", false},  {" 12", false},   {"1.", false},
        {".", false},    {"-", false},   {"1e", false},   {"1,5", false},   {"12pt", false},
        {"１２", false}, {"abc", false}, {"1..2", false}, {"--1", false},   {"0x10", false},
    };
    for (const auto& [text, number] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(IsCssNumber(text), number);
    }
}

// The WCAG ratio is (lighter + 0.05) / (darker + 0.05), so argument order does not matter: black
// on white gives 1.05 / 0.05 = 21, and pure red, with luminance 0.2126, gives 1.05 / 0.2626, about
// 4.0; greys 0x77 and 0x76 fall on either side of 4.5.
TEST(ContrastTest, KnownWcagRatios) {
    const Rgba black{0, 0, 0, 1.0};
    const Rgba white{255, 255, 255, 1.0};
    EXPECT_NEAR(ContrastRatio(black, white), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(white, black), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(white, white), 1.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(Rgba{0x77, 0x77, 0x77, 1.0}, white), 4.48, 0.005);
    EXPECT_NEAR(ContrastRatio(Rgba{0x76, 0x76, 0x76, 1.0}, white), 4.54, 0.005);
    EXPECT_NEAR(ContrastRatio(Rgba{255, 0, 0, 1.0}, white), 4.0, 0.005);
    EXPECT_NEAR(RelativeLuminance(white), 1.0, 1e-9);
    EXPECT_NEAR(RelativeLuminance(black), 0.0, 1e-9);
}

TEST(ContrastTest, CompositeAndMix) {
    const Rgba white{255, 255, 255, 1.0};
    // Compositing half-transparent black over white gives 255 * 0.5 = 127.5, rounded to 128, and
    // the result is opaque.
    EXPECT_EQ(Composite(Rgba{0, 0, 0, 0.5}, white), (Rgba{128, 128, 128, 1.0}));
    EXPECT_EQ(Composite(Rgba{10, 20, 30, 1.0}, white), (Rgba{10, 20, 30, 1.0}));
    EXPECT_EQ(Composite(Rgba{10, 20, 30, 0.0}, white), white);
    EXPECT_EQ(Mix(Rgba{0, 0, 0, 1.0}, white, 0.5), (Rgba{128, 128, 128, 1.0}));
    // A mix keeps the alpha of the colour it starts from.
    EXPECT_EQ(Mix(Rgba{0, 0, 0, 0.5}, white, 0.25), (Rgba{64, 64, 64, 0.5}));
    // FormatCssColour writes rgb() for an opaque colour and rgba() with the alpha otherwise.
    EXPECT_EQ(FormatCssColour(Rgba{1, 2, 3, 1.0}), "rgb(1, 2, 3)");
    EXPECT_EQ(FormatCssColour(Rgba{1, 2, 3, 0.5}), "rgba(1, 2, 3, 0.5)");
}

}  // namespace
}  // namespace tavisko
