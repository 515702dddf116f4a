// The sandbox of the engine behind the web view, which refuses to start as
// root.
#pragma once

namespace tavisko::ui {

// As root, switches the web engine's sandbox off for this process, unless the
// environment already says whether it is wanted (QTWEBENGINE_DISABLE_SANDBOX).
// Must run before the application object is made. Returns whether it switched
// the sandbox off.
bool SwitchOffWebSandboxForRoot();

}  // namespace tavisko::ui
