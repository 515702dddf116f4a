/*
 * Reads CSS colour text into RGBA values and computes with them. ParseCssColour trims the text and
 * then tries, in turn, hex digits after '#', the rgb() and hsl() functions, "transparent", the
 * named-colour table and the keyword colours. The functions pass through a tokeniser, an argument
 * splitter and a converter chosen by function name. Keyword colours come back with no RGB, only
 * their lower-case name. RelativeLuminance, ContrastRatio, Composite and Mix work on the resulting
 * Rgba values, and FormatCssColour writes one back as rgb() or rgba() text.
 */
#include "style/css_values.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tavisko {
namespace {

struct NamedColour {
    std::string_view name;
    std::uint32_t rgb;  // 0xRRGGBB
};

// The CSS named colours, lower case.
constexpr NamedColour NamedColours[] = {
    {"aliceblue", 0xF0F8FF},
    {"antiquewhite", 0xFAEBD7},
    {"aqua", 0x00FFFF},
    {"aquamarine", 0x7FFFD4},
    {"azure", 0xF0FFFF},
    {"beige", 0xF5F5DC},
    {"bisque", 0xFFE4C4},
    {"black", 0x000000},
    {"blanchedalmond", 0xFFEBCD},
    {"blue", 0x0000FF},
    {"blueviolet", 0x8A2BE2},
    {"brown", 0xA52A2A},
    {"burlywood", 0xDEB887},
    {"cadetblue", 0x5F9EA0},
    {"chartreuse", 0x7FFF00},
    {"chocolate", 0xD2691E},
    {"coral", 0xFF7F50},
    {"cornflowerblue", 0x6495ED},
    {"cornsilk", 0xFFF8DC},
    {"crimson", 0xDC143C},
    {"cyan", 0x00FFFF},
    {"darkblue", 0x00008B},
    {"darkcyan", 0x008B8B},
    {"darkgoldenrod", 0xB8860B},
    {"darkgray", 0xA9A9A9},
    {"darkgreen", 0x006400},
    {"darkgrey", 0xA9A9A9},
    {"darkkhaki", 0xBDB76B},
    {"darkmagenta", 0x8B008B},
    {"darkolivegreen", 0x556B2F},
    {"darkorange", 0xFF8C00},
    {"darkorchid", 0x9932CC},
    {"darkred", 0x8B0000},
    {"darksalmon", 0xE9967A},
    {"darkseagreen", 0x8FBC8F},
    {"darkslateblue", 0x483D8B},
    {"darkslategray", 0x2F4F4F},
    {"darkslategrey", 0x2F4F4F},
    {"darkturquoise", 0x00CED1},
    {"darkviolet", 0x9400D3},
    {"deeppink", 0xFF1493},
    {"deepskyblue", 0x00BFFF},
    {"dimgray", 0x696969},
    {"dimgrey", 0x696969},
    {"dodgerblue", 0x1E90FF},
    {"firebrick", 0xB22222},
    {"floralwhite", 0xFFFAF0},
    {"forestgreen", 0x228B22},
    {"fuchsia", 0xFF00FF},
    {"gainsboro", 0xDCDCDC},
    {"ghostwhite", 0xF8F8FF},
    {"gold", 0xFFD700},
    {"goldenrod", 0xDAA520},
    {"gray", 0x808080},
    {"green", 0x008000},
    {"greenyellow", 0xADFF2F},
    {"grey", 0x808080},
    {"honeydew", 0xF0FFF0},
    {"hotpink", 0xFF69B4},
    {"indianred", 0xCD5C5C},
    {"indigo", 0x4B0082},
    {"ivory", 0xFFFFF0},
    {"khaki", 0xF0E68C},
    {"lavender", 0xE6E6FA},
    {"lavenderblush", 0xFFF0F5},
    {"lawngreen", 0x7CFC00},
    {"lemonchiffon", 0xFFFACD},
    {"lightblue", 0xADD8E6},
    {"lightcoral", 0xF08080},
    {"lightcyan", 0xE0FFFF},
    {"lightgoldenrodyellow", 0xFAFAD2},
    {"lightgray", 0xD3D3D3},
    {"lightgreen", 0x90EE90},
    {"lightgrey", 0xD3D3D3},
    {"lightpink", 0xFFB6C1},
    {"lightsalmon", 0xFFA07A},
    {"lightseagreen", 0x20B2AA},
    {"lightskyblue", 0x87CEFA},
    {"lightslategray", 0x778899},
    {"lightslategrey", 0x778899},
    {"lightsteelblue", 0xB0C4DE},
    {"lightyellow", 0xFFFFE0},
    {"lime", 0x00FF00},
    {"limegreen", 0x32CD32},
    {"linen", 0xFAF0E6},
    {"magenta", 0xFF00FF},
    {"maroon", 0x800000},
    {"mediumaquamarine", 0x66CDAA},
    {"mediumblue", 0x0000CD},
    {"mediumorchid", 0xBA55D3},
    {"mediumpurple", 0x9370DB},
    {"mediumseagreen", 0x3CB371},
    {"mediumslateblue", 0x7B68EE},
    {"mediumspringgreen", 0x00FA9A},
    {"mediumturquoise", 0x48D1CC},
    {"mediumvioletred", 0xC71585},
    {"midnightblue", 0x191970},
    {"mintcream", 0xF5FFFA},
    {"mistyrose", 0xFFE4E1},
    {"moccasin", 0xFFE4B5},
    {"navajowhite", 0xFFDEAD},
    {"navy", 0x000080},
    {"oldlace", 0xFDF5E6},
    {"olive", 0x808000},
    {"olivedrab", 0x6B8E23},
    {"orange", 0xFFA500},
    {"orangered", 0xFF4500},
    {"orchid", 0xDA70D6},
    {"palegoldenrod", 0xEEE8AA},
    {"palegreen", 0x98FB98},
    {"paleturquoise", 0xAFEEEE},
    {"palevioletred", 0xDB7093},
    {"papayawhip", 0xFFEFD5},
    {"peachpuff", 0xFFDAB9},
    {"peru", 0xCD853F},
    {"pink", 0xFFC0CB},
    {"plum", 0xDDA0DD},
    {"powderblue", 0xB0E0E6},
    {"purple", 0x800080},
    {"rebeccapurple", 0x663399},
    {"red", 0xFF0000},
    {"rosybrown", 0xBC8F8F},
    {"royalblue", 0x4169E1},
    {"saddlebrown", 0x8B4513},
    {"salmon", 0xFA8072},
    {"sandybrown", 0xF4A460},
    {"seagreen", 0x2E8B57},
    {"seashell", 0xFFF5EE},
    {"sienna", 0xA0522D},
    {"silver", 0xC0C0C0},
    {"skyblue", 0x87CEEB},
    {"slateblue", 0x6A5ACD},
    {"slategray", 0x708090},
    {"slategrey", 0x708090},
    {"snow", 0xFFFAFA},
    {"springgreen", 0x00FF7F},
    {"steelblue", 0x4682B4},
    {"tan", 0xD2B48C},
    {"teal", 0x008080},
    {"thistle", 0xD8BFD8},
    {"tomato", 0xFF6347},
    {"turquoise", 0x40E0D0},
    {"violet", 0xEE82EE},
    {"wheat", 0xF5DEB3},
    {"white", 0xFFFFFF},
    {"whitesmoke", 0xF5F5F5},
    {"yellow", 0xFFFF00},
    {"yellowgreen", 0x9ACD32},
};

// Colours whose value the browser or the element decides: still colours,
// but with no RGB to check. Lower case.
constexpr std::string_view KeywordColours[] = {
    "currentcolor",
    // system colours
    "accentcolor",
    "accentcolortext",
    "activetext",
    "buttonborder",
    "buttonface",
    "buttontext",
    "canvas",
    "canvastext",
    "field",
    "fieldtext",
    "graytext",
    "highlight",
    "highlighttext",
    "linktext",
    "mark",
    "marktext",
    "selecteditem",
    "selecteditemtext",
    "visitedtext",
    // the older system colours, still understood
    "activeborder",
    "activecaption",
    "appworkspace",
    "background",
    "buttonhighlight",
    "buttonshadow",
    "captiontext",
    "inactiveborder",
    "inactivecaption",
    "inactivecaptiontext",
    "infobackground",
    "infotext",
    "menu",
    "menutext",
    "scrollbar",
    "threeddarkshadow",
    "threedface",
    "threedhighlight",
    "threedlightshadow",
    "threedshadow",
    "window",
    "windowframe",
    "windowtext",
};

// ASCII only: bytes outside A-Z, including every byte of a multi-byte UTF-8 character, pass
// unchanged, so matching against the lower-case tables ignores case only for ASCII letters.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), Lower);
    return lower;
}

// The CSS blanks are space, tab, LF, CR and form feed; Trim and the tokeniser skip these and
// nothing else.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Strips blanks from both ends; a text of blanks alone becomes empty, which ParseCssColour then
// refuses.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The length of the CSS number at the start of text, 0 when there is none.
std::size_t NumberLength(std::string_view text) {
    // A sign, then integer digits, then a fraction only when a digit follows the dot: "5." gives 1
    // and ".5" gives 2, while "-" or "." alone gives 0.
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t intStart = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    bool digits = i > intStart;
    if (i + 1 < text.size() && text[i] == '.' && IsDigit(text[i + 1])) {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        digits = true;
    }
    if (!digits) return 0;
    // An exponent counts only when digits follow it.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // "1e3" gives 3 and "2e+1" gives 4, but in "1em" the e is left for the caller as a unit
        // and the length is 1.
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) ++j;
            i = j;
        }
    }
    return i;
}

// The value of one hex digit in either case, or -1, which makes ParseHex refuse the whole text.
int HexDigit(char c) {
    if (IsDigit(c)) return c - '0';
    const char lower = Lower(c);
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}

std::optional<Rgba> ParseHex(std::string_view digits) {
    // Collects every digit first, so any non-hex character refuses the text before its length is
    // judged.
    std::vector<int> values;
    for (char c : digits) {
        const int value = HexDigit(c);
        if (value < 0) return std::nullopt;
        values.push_back(value);
    }
    auto pair = [&](std::size_t i) { return values[i] * 16 + values[i + 1]; };
    // Three or four digits repeat each one (times 17, so "f80" gives 255, 136, 0); six or eight
    // take pairs ("ff8800" gives the same); any other count, including none, is refused. The
    // fourth or eighth part is alpha over 255, so a short-form "8" gives 136/255, about 0.53.
    switch (values.size()) {
    case 3:
    case 4: {
        Rgba colour{values[0] * 17, values[1] * 17, values[2] * 17, 1.0};
        if (values.size() == 4) colour.a = values[3] * 17 / 255.0;
        return colour;
    }
    case 6:
    case 8: {
        Rgba colour{pair(0), pair(2), pair(4), 1.0};
        if (values.size() == 8) colour.a = pair(6) / 255.0;
        return colour;
    }
    default:
        return std::nullopt;
    }
}

// One piece of the inside of rgb() or hsl(): a number, a percentage, an
// angle (in degrees), a comma or a slash.
struct Token {
    // Angle values are already in degrees, converted through the unit table; percentages keep
    // their number, e.g. 50 for 50%.
    enum Kind { Number, Percentage, Angle, Comma, Slash } kind;
    double value = 0;
};

// The angle units, with the degrees in one of each.
struct AngleUnit {
    std::string_view name;
    double degrees;
};
constexpr AngleUnit AngleUnits[] = {
    {"deg", 1.0}, {"grad", 0.9}, {"rad", 57.29577951308232}, {"turn", 360.0}};

bool IsLetter(char c) {
    const char lower = Lower(c);
    return lower >= 'a' && lower <= 'z';
}

// Splits the text into tokens, skipping blanks; a number takes a directly following '%' or run of
// letters as its unit. Any other character, or a letter unit not in the angle table such as "px",
// refuses the whole text, and an empty or all-blank text gives an empty list.
std::optional<std::vector<Token>> Tokenise(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        if (IsBlank(text[i])) {
            ++i;
        } else if (text[i] == ',') {
            tokens.push_back({Token::Comma});
            ++i;
        } else if (text[i] == '/') {
            tokens.push_back({Token::Slash});
            ++i;
        } else if (const std::size_t length = NumberLength(text.substr(i)); length > 0) {
            const std::string number(text.substr(i, length));
            // The copy ends the number where NumberLength did, so strtod cannot read on into the
            // text that follows.
            const double value = std::strtod(number.c_str(), nullptr);
            i += length;
            std::size_t unitEnd = i;
            while (unitEnd < text.size() && IsLetter(text[unitEnd])) ++unitEnd;
            if (i < text.size() && text[i] == '%') {
                tokens.push_back({Token::Percentage, value});
                ++i;
            } else if (unitEnd > i) {
                // Units are compared lower-cased, so "DEG" reads like "deg".
                const std::string unit = LowerCase(text.substr(i, unitEnd - i));
                const auto known = std::find_if(std::begin(AngleUnits), std::end(AngleUnits),
                                                [&](const AngleUnit& u) { return u.name == unit; });
                if (known == std::end(AngleUnits)) return std::nullopt;
                // "0.5turn" becomes an Angle of 180.
                tokens.push_back({Token::Angle, value * known->degrees});
                i = unitEnd;
            } else {
                tokens.push_back({Token::Number, value});
            }
        } else {
            return std::nullopt;
        }
    }
    return tokens;
}

// A percentage scales 0-100 onto 0-255 before the clamp and rounding, so 50% gives 127.5, rounded
// to 128, and 300 or -5 give 255 or 0.
int Channel(const Token& token) {
    const double value =
        token.kind == Token::Percentage ? token.value * 255.0 / 100.0 : token.value;
    return static_cast<int>(std::lround(std::clamp(value, 0.0, 255.0)));
}

// A bare number is taken as 0-1 and a percentage is divided by 100; either is clamped, so 150%
// gives 1.
double Alpha(const Token& token) {
    const double value = token.kind == Token::Percentage ? token.value / 100.0 : token.value;
    return std::clamp(value, 0.0, 1.0);
}

// Any of the three colour values; angles pass here and are refused later by RgbFromArguments.
bool IsValue(const Token& token) {
    return token.kind == Token::Number || token.kind == Token::Percentage ||
           token.kind == Token::Angle;
}

// An alpha may be a number or a percentage, never an angle.
bool IsAlpha(const Token& token) {
    return token.kind == Token::Number || token.kind == Token::Percentage;
}

// The three values and the alpha of a colour function.
struct Arguments {
    Token first;
    Token second;
    Token third;
    std::optional<Token> alpha;
};

// The inside of rgb( ... ) or hsl( ... ), without the parentheses, in either
// form: "1, 2, 3[, a]" or "1 2 3[ / a]".
std::optional<Arguments> SplitArguments(std::string_view inside) {
    // A comma after the first value picks the comma form, which then needs exactly five or seven
    // tokens; otherwise the blank form needs three values, optionally followed by a slash and an
    // alpha. Mixing the forms, as in "1 2, 3", is refused.
    const std::optional<std::vector<Token>> parsed = Tokenise(inside);
    if (!parsed) return std::nullopt;
    const std::vector<Token>& t = *parsed;
    auto value = [&](std::size_t i) { return i < t.size() && IsValue(t[i]); };
    auto is = [&](std::size_t i, Token::Kind kind) { return i < t.size() && t[i].kind == kind; };

    if (value(0) && is(1, Token::Comma)) {
        if (!(value(2) && is(3, Token::Comma) && value(4))) return std::nullopt;
        if (t.size() == 5) return Arguments{t[0], t[2], t[4], std::nullopt};
        if (t.size() == 7 && is(5, Token::Comma) && IsAlpha(t[6])) {
            return Arguments{t[0], t[2], t[4], t[6]};
        }
        return std::nullopt;
    }
    if (!(value(0) && value(1) && value(2))) return std::nullopt;
    if (t.size() == 3) return Arguments{t[0], t[1], t[2], std::nullopt};
    if (t.size() == 5 && is(3, Token::Slash) && IsAlpha(t[4])) {
        return Arguments{t[0], t[1], t[2], t[4]};
    }
    return std::nullopt;
}

// rgb(): the three channels all numbers or all percentages, as the web
// engine requires.
std::optional<Rgba> RgbFromArguments(const Arguments& a) {
    const Token::Kind kind = a.first.kind;
    // All three must share one kind, so rgb(255, 50%, 0) is refused; an angle first is refused,
    // and with it any angle, since the other two must match the first.
    if (kind == Token::Angle || a.second.kind != kind || a.third.kind != kind) {
        return std::nullopt;
    }
    return Rgba{Channel(a.first), Channel(a.second), Channel(a.third),
                a.alpha ? Alpha(*a.alpha) : 1.0};
}

// hsl(): a hue in degrees (a number or an angle), then saturation and
// lightness as percentages.
std::optional<Rgba> HslFromArguments(const Arguments& a) {
    // The hue may be a number or an angle, never a percentage; saturation and lightness must both
    // be percentages.
    if (a.first.kind == Token::Percentage || a.second.kind != Token::Percentage ||
        a.third.kind != Token::Percentage) {
        return std::nullopt;
    }
    // fmod keeps the sign, so a negative hue is lifted into 0-360: -30 becomes 330, and 480
    // becomes 120.
    double hue = std::fmod(a.first.value, 360.0);
    if (hue < 0) hue += 360.0;
    const double saturation = std::clamp(a.second.value / 100.0, 0.0, 1.0);
    const double lightness = std::clamp(a.third.value / 100.0, 0.0, 1.0);
    const double chroma = saturation * std::min(lightness, 1.0 - lightness);
    // Each channel comes from its offset n on a 12-step wheel of 30-degree steps. For hsl(120,
    // 100%, 50%): hue/30 is 4 and chroma 0.5; red has k 4, factor 1, value 0; green has k 0,
    // factor clamped to -1, value 1, so 255; blue has k 8, value 0; the result is rgb(0, 255, 0).
    auto channel = [&](double n) {
        const double k = std::fmod(n + hue / 30.0, 12.0);
        const double value = lightness - chroma * std::max(-1.0, std::min({k - 3.0, 9.0 - k, 1.0}));
        return static_cast<int>(std::lround(value * 255.0));
    };
    // Offsets 0, 8 and 4 give red, green and blue.
    return Rgba{channel(0), channel(8), channel(4), a.alpha ? Alpha(*a.alpha) : 1.0};
}

// The colour functions read, each with its alias ("rgba(" reads as "rgb(").
struct ColourFunction {
    std::string_view name;
    std::optional<Rgba> (*convert)(const Arguments&);
};
// Each name holds its opening parenthesis, so "rgb(" cannot match the start of "rgba(".
constexpr ColourFunction ColourFunctions[] = {
    {"rgb(", RgbFromArguments},
    {"rgba(", RgbFromArguments},
    {"hsl(", HslFromArguments},
    {"hsla(", HslFromArguments},
};

std::optional<Rgba> ParseColourFunction(std::string_view text) {
    // The caller passes non-empty text, which back() needs. Only the first five characters, as
    // many as the longest name, are lower-cased for the match.
    if (text.back() != ')') return std::nullopt;
    const std::string lower = LowerCase(text.substr(0, std::min<std::size_t>(text.size(), 5)));
    for (const ColourFunction& function : ColourFunctions) {
        if (!lower.starts_with(function.name)) continue;
        const std::size_t open = function.name.size();
        const std::optional<Arguments> arguments =
            SplitArguments(text.substr(open, text.size() - open - 1));
        return arguments ? function.convert(*arguments) : std::nullopt;
    }
    return std::nullopt;
}

// Turns a 0-255 channel into linear light: a straight line below the small threshold, a 2.4 power
// curve above it.
double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

std::optional<CssColour> ParseCssColour(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    if (text.front() == '#') {
        // Anything after '#' that is not 3, 4, 6 or 8 hex digits is refused, with no fallback to
        // the names.
        if (std::optional<Rgba> rgba = ParseHex(text.substr(1))) return CssColour{rgba, {}};
        return std::nullopt;
    }
    // Tried before the whole text is lower-cased, since the function test lower-cases only the
    // name.
    if (std::optional<Rgba> rgba = ParseColourFunction(text)) return CssColour{rgba, {}};

    const std::string lower = LowerCase(text);
    // The only name with zero alpha: black at alpha 0.
    if (lower == "transparent") return CssColour{Rgba{0, 0, 0, 0.0}, {}};
    for (const NamedColour& named : NamedColours) {
        if (named.name == lower) {
            const auto channel = [&](int shift) {
                return static_cast<int>(named.rgb >> shift & 0xFF);
            };
            return CssColour{Rgba{channel(16), channel(8), channel(0), 1.0}, {}};
        }
    }
    for (std::string_view keyword : KeywordColours) {
        // A keyword colour returns no Rgba, only its lower-case name, so a caller that needs RGB
        // must check for it.
        if (keyword == lower) return CssColour{std::nullopt, lower};
    }
    return std::nullopt;
}

// True only when the whole text is one CSS number, e.g. "-1.5e2"; "12px", "5." and an empty text
// are false.
bool IsCssNumber(std::string_view text) {
    return !text.empty() && NumberLength(text) == text.size();
}

// Ignores alpha; green weighs most, then red, then blue.
double RelativeLuminance(const Rgba& colour) {
    return 0.2126 * Linear(colour.r) + 0.7152 * Linear(colour.g) + 0.0722 * Linear(colour.b);
}

double ContrastRatio(const Rgba& first, const Rgba& second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // The lighter colour goes on top, so argument order does not matter; the ratio runs from 1 for
    // equal luminance to 21 for black against white (1.05 / 0.05).
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Rgba Composite(const Rgba& top, const Rgba& below) {
    // Lays top over below by alpha: each channel is weighted by the alpha each layer contributes,
    // then divided by the combined alpha. Red at 0.5 over opaque white gives alpha 1 and green (0
    // * 0.5 + 255 * 0.5) = 127.5, rounded to 128, so rgb(255, 128, 128).
    const double alpha = top.a + below.a * (1.0 - top.a);
    // Two fully transparent layers would divide by zero; they give transparent black instead.
    if (alpha <= 0.0) return Rgba{0, 0, 0, 0.0};
    auto channel = [&](int t, int b) {
        const double value = (t * top.a + b * below.a * (1.0 - top.a)) / alpha;
        return static_cast<int>(std::lround(value));
    };
    return Rgba{channel(top.r, below.r), channel(top.g, below.g), channel(top.b, below.b), alpha};
}

Rgba Mix(const Rgba& from, const Rgba& to, double weight) {
    // Moves each channel the weight's share of the way from from to to: weight 0 gives from, 1
    // gives to, and 0.5 between 0 and 255 gives 128. The alpha is always from's.
    auto channel = [&](int f, int t) {
        return static_cast<int>(std::lround(f + (t - f) * weight));
    };
    return Rgba{channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), from.a};
}

std::string FormatCssColour(const Rgba& colour) {
    char text[48];
    // Alpha 1 or more writes the three-number rgb() form; below that, rgba() with alpha to three
    // significant digits, e.g. 0.533 or 0.5.
    if (colour.a >= 1.0) {
        std::snprintf(text, sizeof text, "rgb(%d, %d, %d)", colour.r, colour.g, colour.b);
    } else {
        std::snprintf(text, sizeof text, "rgba(%d, %d, %d, %.3g)", colour.r, colour.g, colour.b,
                      colour.a);
    }
    return text;
}

}  // namespace tavisko
