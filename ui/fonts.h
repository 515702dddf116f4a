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

// The least width at which a caption is drawn, in percent of its natural
// width: narrower glyphs stop being legible.
inline constexpr int MinCaptionStretch = 80;

// The font in which a one-line text fits width pixels: font itself where it
// fits; otherwise the same face drawn narrower, down to MinCaptionStretch,
// and where that is not enough also smaller, in steps of a quarter point.
// Stand-in faces may be wider than the designed ones, and a fixed design
// cannot grow its controls.
QFont FontToFit(const QFont& font, const QString& text, int width);

// Gives a one-line label the font in which its text fits its width (with
// the few pixels a label keeps free), so that the text is never cut off.
// Call once the label has its size and its own font.
void FitTextToWidth(QLabel& label);

// FitTextToWidth at the label's first showing, before it is first drawn:
// measuring a text loads its glyphs, and the captions of the pages not
// shown yet need not delay the window's first paint.
void FitTextToWidthWhenShown(QLabel& label);

}  // namespace tavisko::ui
