#include "preview/preview_styles.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <optional>

#include "style/css_values.h"

namespace tavisko {
namespace {

constexpr std::string_view ProportionalGothic[] = {"IPAPGothic", "IPA Pゴシック",
                                                   "Noto Sans CJK JP Regular"};
constexpr std::string_view ProportionalMincho[] = {"IPAPMincho", "IPA P明朝",
                                                   "Noto Serif CJK JP Regular"};
constexpr std::string_view FixedGothic[] = {"IPAGothic", "IPAゴシック",
                                            "Noto Sans Mono CJK JP Regular"};
constexpr std::string_view FixedMincho[] = {"IPAMincho", "IPA明朝"};

constexpr FaceStandIn StandIns[] = {
    {"ＭＳ Ｐゴシック", ProportionalGothic},
    {"ＭＳ Ｐ明朝", ProportionalMincho},
    {"ＭＳ ゴシック", FixedGothic},
    {"ＭＳ 明朝", FixedMincho},
    // A proportional face for screen texts: a proportional Gothic.
    {"MS UI Gothic", ProportionalGothic},
};

// What in a page's text may name a font out of sight, in lower case: a CSS
// escape, a numeric character reference, a style sheet of the page's own
// and a script.
constexpr std::string_view OutOfSightMarkers[] = {"\\", "&#", "<link", "@import", "<script"};

// The blanks of CSS between the words of an unquoted font name.
constexpr bool IsCssBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// An ASCII letter in lower case; any other byte as it is. CSS compares font
// family names so, without regard to the case of ASCII letters only.
constexpr char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The colours of a scroll bar, as the indexes of Bar_T_Color.
enum BarColour : std::size_t { Base, Face, Track, Arrow, Light3d, Highlight, DarkShadow, Shadow };

// The classic system colour of each part, used where neither the part's
// own colour nor the base colour is set.
constexpr std::array<std::string_view, 8> ClassicColours{
    "rgb(240,240,240)",  // base: as the face
    "rgb(240,240,240)",  // face
    "rgb(200,200,200)",  // track
    "rgb(0,0,0)",        // arrow
    "rgb(227,227,227)",  // 3D light
    "rgb(255,255,255)",  // highlight
    "rgb(105,105,105)",  // dark shadow
    "rgb(160,160,160)",  // shadow
};

constexpr int BarWidth = 16;

// The colour as CSS text made from its parsed value: rgb(r,g,b),
// rgba(r,g,b,a) or a keyword, none of which holds a blank, a quote or a '#',
// so that it fits a data address too.
std::optional<std::string> ColourText(std::string_view text) {
    const std::optional<CssColour> colour = ParseCssColour(text);
    if (!colour) return std::nullopt;
    if (!colour->rgba) return colour->keyword;
    const Rgba& c = *colour->rgba;
    std::string out = c.a >= 1.0 ? "rgb(" : "rgba(";
    out += std::to_string(c.r) + ',' + std::to_string(c.g) + ',' + std::to_string(c.b);
    if (c.a < 1.0) {
        std::array<char, 32> alpha{};
        const auto end = std::to_chars(alpha.data(), alpha.data() + alpha.size(), c.a).ptr;
        out += ',';
        out.append(alpha.data(), end);
    }
    out += ')';
    return out;
}

// A small triangle pointing up, down, left or right, drawn in the arrow
// colour, as a data address for a background image.
std::string ArrowImage(std::string_view path, const std::string& colour) {
    std::string svg =
        "url(\"data:image/svg+xml,<svg xmlns='http://www.w3.org/2000/svg' "
        "width='8' height='8'><path d='";
    svg += path;
    svg += "' fill='" + colour + "'/></svg>\")";
    return svg;
}

struct ArrowButton {
    std::string_view selector;
    std::string_view path;
};
constexpr ArrowButton ArrowButtons[] = {
    {"::-webkit-scrollbar-button:single-button:vertical:decrement", "M0 6H8L4 2Z"},
    {"::-webkit-scrollbar-button:single-button:vertical:increment", "M0 2H8L4 6Z"},
    {"::-webkit-scrollbar-button:single-button:horizontal:decrement", "M6 0V8L2 4Z"},
    {"::-webkit-scrollbar-button:single-button:horizontal:increment", "M2 0V8L6 4Z"},
};

// A raised edge of two lines: the outer line is the border, the inner one an
// inset shadow.
std::string RaisedEdges(const std::array<std::string, 8>& colour) {
    return "border: 1px solid; border-color: " + colour[Light3d] + ' ' + colour[DarkShadow] + ' ' +
           colour[DarkShadow] + ' ' + colour[Light3d] + "; box-shadow: inset 1px 1px " +
           colour[Highlight] + ", inset -1px -1px " + colour[Shadow] + "; ";
}

}  // namespace

const std::span<const FaceStandIn> FaceStandIns{StandIns};

std::string BuildScrollBarStyles(const StyleSettings& settings) {
    std::array<std::optional<std::string>, 8> given;
    bool any = false;
    for (std::size_t i = 0; i < given.size(); ++i) {
        given[i] = ColourText(settings.Bar_T_Color[i]);
        any = any || given[i].has_value();
    }
    if (!any) return {};

    std::array<std::string, 8> colour;
    for (std::size_t i = 0; i < colour.size(); ++i) {
        colour[i] = given[i]      ? *given[i]
                    : given[Base] ? *given[Base]
                                  : std::string(ClassicColours[i]);
    }
    const std::string size = std::to_string(BarWidth) + "px";
    std::string css;
    css += "::-webkit-scrollbar { width: " + size + "; height: " + size +
           "; background-color: " + colour[Base] + "; }\n";
    css += "::-webkit-scrollbar-corner { background-color: " + colour[Base] + "; }\n";
    css += "::-webkit-scrollbar-track { background-color: " + colour[Track] + "; }\n";
    css += "::-webkit-scrollbar-thumb { background-color: " + colour[Face] + "; " +
           RaisedEdges(colour) + "}\n";
    css += "::-webkit-scrollbar-button:single-button { display: block; width: " + size +
           "; height: " + size + "; background-color: " + colour[Face] + "; " +
           RaisedEdges(colour) + "background-repeat: no-repeat; background-position: center; }\n";
    for (const ArrowButton& button : ArrowButtons) {
        css += std::string(button.selector) +
               " { background-image: " + ArrowImage(button.path, colour[Arrow]) + "; }\n";
    }
    return css;
}

std::string BuildFontStandInStyles() {
    std::string css;
    for (const FaceStandIn& standIn : StandIns) {
        css += "@font-face { font-family: \"";
        css += standIn.name;
        css += "\"; src: ";
        for (std::size_t i = 0; i < standIn.faces.size(); ++i) {
            if (i > 0) css += ", ";
            css += "local(\"";
            css += standIn.faces[i];
            css += "\")";
        }
        css += "; }\n";
    }
    return css;
}

bool MayNameStandInFace(std::string_view page) {
    // The page as CSS compares family names: ASCII letters in lower case,
    // each run of blanks as one blank.
    std::string folded;
    folded.reserve(page.size());
    for (const char c : page) {
        if (IsCssBlank(c)) {
            if (folded.empty() || folded.back() != ' ') folded += ' ';
        } else {
            folded += AsciiLower(c);
        }
    }
    const auto holds = [&folded](std::string_view text) {
        return folded.find(text) != std::string::npos;
    };
    for (const FaceStandIn& standIn : StandIns) {
        std::string name(standIn.name);
        std::ranges::transform(name, name.begin(), AsciiLower);
        if (holds(name)) return true;
    }
    return std::ranges::any_of(OutOfSightMarkers, holds);
}

std::string BuildPreviewStyles(const StyleSettings& settings, bool fontStandIns) {
    std::string css = BuildScrollBarStyles(settings);
    if (fontStandIns) css += BuildFontStandInStyles();
    return css;
}

std::string PreviewStyleScript(std::string_view css) {
    // JSON string rules: quotes, backslashes and control characters escaped;
    // U+2028 and U+2029 too, which older script engines took as line ends.
    std::string literal = "\"";
    for (std::size_t i = 0; i < css.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(css[i]);
        if (c == '"' || c == '\\') {
            literal += '\\';
            literal += static_cast<char>(c);
        } else if (c < 0x20) {
            std::array<char, 8> escape{};
            std::snprintf(escape.data(), escape.size(), "\\u%04x", c);
            literal += escape.data();
        } else if (c == 0xE2 && i + 2 < css.size() &&
                   static_cast<unsigned char>(css[i + 1]) == 0x80 &&
                   (static_cast<unsigned char>(css[i + 2]) == 0xA8 ||
                    static_cast<unsigned char>(css[i + 2]) == 0xA9)) {
            literal += static_cast<unsigned char>(css[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
            i += 2;
        } else {
            literal += static_cast<char>(c);
        }
    }
    literal += '"';
    return "(function () { const sheet = new CSSStyleSheet(); sheet.replaceSync(" + literal +
           "); document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet]; })();";
}

}  // namespace tavisko
