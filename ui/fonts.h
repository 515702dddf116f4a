// The fonts of the two windows, with fall-backs for systems that lack the
// designed faces.
#pragma once

#include <QFont>

class QLabel;

namespace tavisko::ui {

// "ＭＳ Ｐゴシック" at the given size, falling back to an installed Japanese
// proportional Gothic face.
QFont GothicFont(double points = 9.0);

// The title font of the About box: a serif face, 18 points, bold.
QFont TitleFont();

// Narrows the font of a one-line label (down to 60 % of its width) where the
// stand-in face is wider than the designed one, so that the text fits the
// designed width instead of being cut off. Call once the label has its size.
void FitTextToWidth(QLabel& label);

}  // namespace tavisko::ui
