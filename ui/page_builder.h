// Turns the tables of the window's design into widgets: one widget per
// control design, with its object name, caption and rectangle.
#pragma once

#include <QWidget>
#include <span>

class QComboBox;

#include "ui/form_layout.h"

namespace tavisko::ui {

// Creates the controls of designs under parent, in table order (which is also
// the order of the Tab key). A design's position is moved by (dx, dy) twips;
// row is the row index that replaces "(i)" in names.
void BuildControls(QWidget* parent, std::span<const ControlDesign> designs, int row = -1,
                   int dx = 0, int dy = 0);

// Makes list editable, with the same line edit and, once opened, the same
// drop-down list as QComboBox::setEditable(true), but without completion. Where the style shows an
// editable list's drop-down as a plain list (Fusion, Windows), the drop-down
// is built when first needed rather than now: setEditable builds it at once,
// some 20 widgets and 30 KiB for each of the window's lists.
void MakeEditable(QComboBox& list);

}  // namespace tavisko::ui
