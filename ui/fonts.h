// The fonts of the two windows, with fall-backs for systems that lack the
// designed faces.
#pragma once

#include <QFont>

namespace tavisko::ui {

// "ＭＳ Ｐゴシック" at the given size, falling back to an installed Japanese
// proportional Gothic face.
QFont GothicFont(double points = 9.0);

// The title font of the About box: a serif face, 18 points, bold.
QFont TitleFont();

}  // namespace tavisko::ui
