// Moving a StyleSettings record in and out of the main window's controls.
// Every field goes to and from the control of the same name: a text field
// to a line edit or an editable list, a check to a check box, an option to
// the option buttons Name(0) .. Name(choices - 1). Enabled states play no
// part: a disabled control is read and written like any other.
#pragma once

#include <QWidget>
#include <functional>

#include "style/style_settings.h"
#include "ui/control_lookup.h"

namespace tavisko::ui {

// A fresh record of what the controls under form hold now.
StyleSettings ReadSettings(const QWidget& form);

// Puts every field of settings into its control (those that only takes).
// Used to give the window its start values, which are those of a default
// record.
void WriteSettings(QWidget& form, const StyleSettings& settings, const ControlFilter& only = {});

// Calls changed, with context as the receiver, whenever the user or the
// program changes a control that ReadSettings reads: a text typed or
// picked, a check, an option.
void ConnectSettingsChanges(QWidget& form, QObject* context, const std::function<void()>& changed);

// Appends to every drop-down list (that only takes) its vocabulary, in
// order, leaving the text that the list shows as it was.
void FillLists(QWidget& form, const ControlFilter& only = {});

}  // namespace tavisko::ui
