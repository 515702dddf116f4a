// The preview's web views and the preview window, which run the web engine.
// The engine's libraries take longer to load than the whole main window
// takes to show, so everything that touches them lives in a module of its
// own (libtavisko-web.so, web_module.h) that the program loads on first
// use: right after the window's first paint, or at a Preview command that
// comes before it. The program itself does not link the engine; the window
// reaches the module only through this table of functions.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "style/style_settings.h"

class QMainWindow;
class QObject;
class QUrl;
class QWidget;

namespace tavisko::ui {

class WebViews {
public:
    // A web view for the Preview tab, a child of parent, showing page with
    // the preview-only styles of settings, or an empty page when page is
    // empty. A missing file shows as an empty page, not as an error page.
    virtual QWidget* createPreviewView(QWidget* parent, const QUrl& page,
                                       const StyleSettings& settings) = 0;
    // The Preview command's showing of page in a view made above: by a
    // load, or by a reload past any cache when it already shows that page.
    virtual void showPreviewPage(QWidget& view, const QUrl& page,
                                 const StyleSettings& settings) = 0;
    // Calls done with the outcome of each load that view finishes, while
    // context lives.
    virtual void onLoadFinished(QWidget& view, QObject* context,
                                std::function<void(bool ok)> done) = 0;

    // The preview window (preview_window.h), a child window of parent that
    // reads the controls through readSettings at each update and calls
    // closed each time the user closes it.
    virtual QMainWindow* createPreviewWindow(std::function<StyleSettings()> readSettings,
                                             std::function<void()> closed, QWidget* parent) = 0;
    // Shows the preview window and brings its page up to date at once.
    virtual void openPreviewWindow(QMainWindow& window) = 0;
    // A control changed: the preview window's page follows after the pause.
    virtual void previewSettingsChanged(QMainWindow& window) = 0;
    // The warnings listed under the preview window's page.
    virtual void setPreviewWarnings(QMainWindow& window, const QStringList& warnings) = 0;

protected:
    ~WebViews() = default;
};

// The module's table, loaded at the first call: from the program's own
// folder (the build tree, a portable copy), else from the installed module
// folder beside the program's. nullptr when it cannot be loaded; then
// problem, when given, says why, in Japanese. Needs the application object.
WebViews* LoadWebViews(QString* problem = nullptr);

// For programs that link the module themselves (the tests): the table to use
// instead of loading it, before the first LoadWebViews.
void UseWebViews(WebViews& views);

}  // namespace tavisko::ui
