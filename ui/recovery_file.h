// The recovery file: where the settings go when the program ends while they
// are kept in no settings file, so that a click on the close box loses
// nothing. Nothing reads it at start; the user opens it from the File menu.
#pragma once

#include <QString>

#include "style/style_settings.h"
#include "ui/settings_document.h"

namespace tavisko::ui {

// $XDG_STATE_HOME/tavisko/recovery.tavisko; without XDG_STATE_HOME, or with
// a relative one (which the convention says to ignore), under
// ~/.local/state. Formed anew at each call.
QString RecoveryFilePath();

// Whether there is a recovery file to open.
bool RecoveryFileExists();

// Run as the program ends, quietly: writes settings to the recovery file
// (creating its folder with mode 0700) when the document would lose them.
// Otherwise a recovery file that holds what the document's file holds is
// removed, since nothing in it could be lost any more; any other recovery
// file is left for a later run. Returns false when a write or removal
// failed, which the caller need not show: the program is ending.
bool KeepUnsavedSettings(const SettingsDocument& document, const StyleSettings& settings);

}  // namespace tavisko::ui
