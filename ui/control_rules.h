// The four rules by which a choice in the main window enables the controls
// that matter for it and disables the others. They change enabled states and
// one frame caption, never a value; each reads only its own argument, so
// running one again for the same choice changes nothing.
#pragma once

#include <QString>
#include <QWidget>

#include "style/style_settings.h"
#include "ui/control_lookup.h"

namespace tavisko::ui {

// Oth_Op_Border: 1 "枠あり" enables the page border's colour, width and
// style controls, 0 "枠なし" disables them.
void ApplyBorderRule(QWidget& form, int index);

// BG_T_Image: a non-empty text (a blank counts) enables the arrangement and
// scroll controls; an empty one disables them. Position controls stay as the
// arrangement rule left them.
void ApplyImageRule(QWidget& form, const QString& imageText);

// BG_Op_ImgSet1: enables the horizontal position for arrangements 2 and 3,
// the vertical one for 1 and 3, and their common caption for 1 to 3.
void ApplyArrangementRule(QWidget& form, int index);

// T_Option1: 0 (separate settings) enables Frame_T_Table and its controls
// and captions Frame_T_Body "本文"; 1 (the same settings) disables them and
// captions it "本文＆テーブル内".
void ApplyTextScopeRule(QWidget& form, int index);

// The enabled states and the caption that the four rules give for the
// choices of settings, with the controls that no rule enables (the cell
// margin of the second row and the table padding of the first, which the
// page never uses) disabled. Applied to a default record, this is the
// window's start state. Only the controls that only takes are set.
void ApplyAllRules(QWidget& form, const StyleSettings& settings, const ControlFilter& only = {});

}  // namespace tavisko::ui
