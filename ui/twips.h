// The window is designed in twips (1440 to the inch). At 96 dots per inch 15
// twips make one pixel; Qt scales these logical pixels on denser screens.
#pragma once

#include <QRect>

namespace tavisko::ui {

inline constexpr int TwipsPerPixel = 15;

// Twips to logical pixels, rounded to the nearest pixel.
constexpr int Px(int twips) {
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

inline QRect PxRect(int x, int y, int w, int h) {
    return QRect(Px(x), Px(y), Px(w), Px(h));
}

}  // namespace tavisko::ui
