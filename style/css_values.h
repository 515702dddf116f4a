// Reading CSS values the way a browser does, for warnings and for the
// styles that only the web views get: colours to RGB, the number syntax,
// and the WCAG 2.x relative luminance and contrast ratio. Plain C++; the
// generator never uses it, since it copies every text unchanged.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavisko {

// A colour in sRGB: channels 0..255, alpha 0 (transparent) .. 1 (opaque).
struct Rgba {
    int r = 0;
    int g = 0;
    int b = 0;
    double a = 1.0;

    bool operator==(const Rgba&) const = default;
};

// A text that a browser takes as a colour. rgba holds its value; it is
// empty for the colours that depend on the browser or the element
// (currentcolor and the system colours such as ButtonFace), whose keyword
// is then given in lower case.
struct CssColour {
    std::optional<Rgba> rgba;
    std::string keyword;
};

// Reads a colour text. Accepted, case-insensitive, with blanks around the
// whole text allowed (they are harmless in a declaration):
//   #rgb, #rgba, #rrggbb, #rrggbbaa;
//   the CSS named colours and transparent;
//   rgb() and rgba() (the same function), comma-separated (three numbers or
//   three percentages, optional alpha) or space-separated (optional
//   "/ alpha"); channels are clamped to 0..255, alpha to 0..1;
//   hsl() and hsla() in the same two forms: a hue in degrees (a number, or
//   an angle in deg, grad, rad or turn), saturation and lightness as
//   percentages;
//   currentcolor and the system colour keywords (no RGB value).
// Anything else gives nothing.
std::optional<CssColour> ParseCssColour(std::string_view text);

// Whether text is a CSS number and nothing else: an optional sign, digits
// with an optional decimal part (or a decimal point followed by digits, as
// ".5"), and an optional exponent ("1e3"). No blanks and no unit: the unit
// list supplies the unit, and "12 " + "pt" would not be a length.
bool IsCssNumber(std::string_view text);

// WCAG 2.x relative luminance of the colour's RGB (alpha is not looked at).
double RelativeLuminance(const Rgba& colour);

// WCAG 2.x contrast ratio of two opaque colours, 1 to 21, the lighter one's
// luminance on top.
double ContrastRatio(const Rgba& first, const Rgba& second);

// top painted over below (source-over); the result is opaque when below is.
Rgba Composite(const Rgba& top, const Rgba& below);

// A mix of two colours: weight 0 gives from, 1 gives to. Alpha stays from's.
Rgba Mix(const Rgba& from, const Rgba& to, double weight);

// The colour as CSS text made only of digits: "rgb(1, 2, 3)", or
// "rgba(1, 2, 3, 0.5)" when not opaque.
std::string FormatCssColour(const Rgba& colour);

}  // namespace tavisko
