// The module that holds everything of the program that runs the web engine
// (libtavisko-web.so): the preview views (preview_view.h), live updates
// (live_preview.h) and the preview window (preview_window.h), offered to the
// main window through the table of web_views.h. The program loads it after
// its first paint; tests and tools link it and hand its table over with
// UseWebViews.
#pragma once

#include "ui/web_views.h"

// The module's table, the one name it exports for the loader.
extern "C" __attribute__((visibility("default"))) tavisko::ui::WebViews* tavisko_web_views();
