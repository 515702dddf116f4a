// Styles that only the preview views show: they make every setting visible
// in today's web engine without touching the page on disk, the style block
// or anything the user copies or exports. The views add them through a
// script of their own (PreviewStyleScript) each time a page loads.
//
// Two kinds of rules:
//   - the eight scroll-bar colours, which the engine ignores as properties,
//     drawn through its own scroll-bar pseudo-elements;
//   - the five font names of the font list, each bound to an installed face
//     of the same kind (Gothic or Mincho, proportional or fixed pitch).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "style/style_settings.h"

namespace tavisko {

// One font name of the list and the installed faces that stand in for it,
// tried in order.
struct FaceStandIn {
    std::string_view name;
    std::span<const std::string_view> faces;
};

// The five names of the font list (FontNames), each with its stand-ins.
extern const std::span<const FaceStandIn> FaceStandIns;

// The CSS of the scroll bars for the settings' eight Bar_T_Color texts, or
// an empty text when none of them is a colour (the engine's own scroll bars
// stay). Indexes of Bar_T_Color: 0 base, 1 face, 2 track, 3 arrow,
// 4 3D light, 5 highlight, 6 dark shadow, 7 shadow.
//   face   the thumb and the arrow buttons
//   track  the track
//   arrow  the arrows drawn on the buttons
//   edges  the thumb's and buttons' borders, raised as a classic button:
//          3D light outside and highlight inside on the top and left,
//          dark shadow outside and shadow inside on the bottom and right
//   base   every part whose own colour is not set, and the corner
// A part with neither its own colour nor the base takes the classic system
// colour. A text that is not a CSS colour (ParseCssColour) counts as not
// set; a colour is written as rgb()/rgba() or as its keyword, never as the
// text typed, so nothing typed reaches the style sheet.
std::string BuildScrollBarStyles(const StyleSettings& settings);

// One @font-face rule per font name of the list, binding it to its
// stand-in faces by local(). Does not depend on the settings.
std::string BuildFontStandInStyles();

// Whether a page, given as its text, may name one of the five font names
// and so needs their stand-ins: it names one (ASCII letters in any case and
// any run of CSS blanks as one blank, as an unquoted name reads), or it may
// name one out of sight: through a CSS escape, a numeric character
// reference, a style sheet of its own (a link element or @import) or a
// script. A page that needs none is spared the stand-ins' script, which
// costs the engine a script context for every page it loads.
bool MayNameStandInFace(std::string_view page);

// Everything the preview views add to a page: the scroll bars, then the
// font stand-ins when fontStandIns.
std::string BuildPreviewStyles(const StyleSettings& settings, bool fontStandIns);

// A JavaScript statement that adds css to the document as a style sheet of
// its own (an adopted, constructed sheet), so that it needs no element in
// the page and works as soon as the document exists. css is embedded as a
// JSON string literal; any text is safe.
std::string PreviewStyleScript(std::string_view css);

}  // namespace tavisko
