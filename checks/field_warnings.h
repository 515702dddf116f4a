// Warnings about the texts of the settings: a colour field that holds no
// colour, a number field that holds no number, a text colour that is hard
// to read on its background. They only inform: nothing blocks, and the
// style block is made from the texts as they are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "style/style_settings.h"

namespace tavisko {

enum class WarningKind { NotColour, NotNumber, LowContrast };

struct FieldWarning {
    std::string_view field;  // the field's name, as the record spells it
    int index = -1;          // member of a row; -1 for a single field
    WarningKind kind = WarningKind::NotColour;
    double ratio = 0;     // LowContrast: the contrast ratio found
    std::string message;  // Japanese, for the field's tool tip

    bool operator==(const FieldWarning&) const = default;
};

// Text colours below this contrast ratio against their background are
// reported (WCAG 2.x, normal text).
inline constexpr double MinimumContrast = 4.5;

// Every warning for the settings, field by field in the record's order;
// the contrast warnings come last. A field may have more than one (the body
// text colour, read by the body and by the tables).
//
// Contrast: only between two colours that are known. A background that is
// not set, or whose text is no colour (the browser drops it), gives way to
// the one under it; the page itself is white, as in a browser. A
// translucent colour is painted over what lies under it. A text colour that
// is not set, not a colour, or a system colour is not compared.
//   body text   T_T_Color[0] on BG_T_Color
//   table text  T_T_Color[1] when T_Option1 is 0 and it is a colour, otherwise
//               T_T_Color[0], on Ta_T_BColor[1] (cell) over Ta_T_BColor[0]
//               (table) over BG_T_Color; compared only when a table
//               background is set or the table text has its own colour
//   link i      L_T_Color[i] on L_T_BColor[i] over BG_T_Color
std::vector<FieldWarning> FindFieldWarnings(const StyleSettings& settings);

// What a checked field stands for, in Japanese ("本文の文字色",
// "スクロールバーの矢印の色"); empty for a field that is never checked.
std::string_view DescribeField(std::string_view field, int index);

// The ratio for a message: two decimals, cut off rather than rounded, so that
// a ratio below 4.5 never reads "4.50".
std::string FormatContrastRatio(double ratio);

}  // namespace tavisko
