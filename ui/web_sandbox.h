// What the engine behind the web view needs before the application object
// is made: its sandbox, which refuses to start as root, and, in programs
// that link the engine, OpenGL contexts shared with the widgets.
#pragma once

namespace tavisko::ui {

// As root, switches the web engine's sandbox off for this process, unless the
// environment already says whether it is wanted (QTWEBENGINE_DISABLE_SANDBOX).
// Must run before the application object is made. Returns whether it switched
// the sandbox off.
bool SwitchOffWebSandboxForRoot();

// For programs that link the web module (tests, tools, benchmarks) and so
// load the engine at start: the sandbox as above, and the OpenGL contexts
// shared, which an engine loaded at start needs the application object to
// set up. The program itself loads the engine later (web_views.h).
void PrepareLinkedWebEngine();

}  // namespace tavisko::ui
