// Turns the tables of the window's design into widgets: one widget per
// control design, with its object name, caption and rectangle.
#pragma once

#include <QWidget>
#include <span>

#include "ui/form_layout.h"

namespace tavisko::ui {

// Creates the controls of designs under parent, in table order (which is also
// the order of the Tab key). A design's position is moved by (dx, dy) twips;
// row is the row index that replaces "(i)" in names.
void BuildControls(QWidget* parent, std::span<const ControlDesign> designs, int row = -1,
                   int dx = 0, int dy = 0);

}  // namespace tavisko::ui
