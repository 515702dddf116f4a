/*
 * Implements the WebViews table on QWebEngineView and PreviewWindow, and exports one instance of
 * it. Each method receives the plain QWidget or QMainWindow the main window holds and casts it
 * back to the engine type, so it must only get objects this table created.
 */
#include "ui/web_module.h"

#include <QMainWindow>
#include <QUrl>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <utility>

#include "ui/preview_view.h"
#include "ui/preview_window.h"

namespace tavisko::ui {
namespace {

// Valid only for widgets made by createPreviewView.
QWebEngineView& View(QWidget& view) {
    return static_cast<QWebEngineView&>(view);
}

PreviewWindow& Window(QMainWindow& window) {
    return static_cast<PreviewWindow&>(window);
}

class ModuleViews final : public WebViews {
public:
    QWidget* createPreviewView(QWidget* parent, const QUrl& page,
                               const StyleSettings& settings) override {
        auto* view = new QWebEngineView(parent);
        // Without the engine's error page, a page that fails to load leaves the view blank.
        view->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        SetPreviewStyles(*view, page, settings);
        // An empty URL shows an empty document rather than leaving the view unloaded.
        if (page.isEmpty()) {
            view->setHtml(QString());
        } else {
            view->load(page);
        }
        return view;
    }

    void showPreviewPage(QWidget& view, const QUrl& page, const StyleSettings& settings) override {
        ShowPreviewPage(View(view), page, settings);
    }

    void onLoadFinished(QWidget& view, QObject* context,
                        std::function<void(bool ok)> done) override {
        // With context as receiver, Qt drops the connection when context is destroyed, so done
        // never runs after it.
        QObject::connect(&View(view), &QWebEngineView::loadFinished, context, std::move(done));
    }

    QMainWindow* createPreviewWindow(std::function<StyleSettings()> readSettings,
                                     std::function<void()> closed, QWidget* parent) override {
        auto* window = new PreviewWindow(std::move(readSettings), parent);
        // The window itself is the receiver, so the connection ends with the window.
        QObject::connect(window, &PreviewWindow::closed, window, std::move(closed));
        return window;
    }

    void openPreviewWindow(QMainWindow& window) override { Window(window).open(); }

    void previewSettingsChanged(QMainWindow& window) override { Window(window).settingsChanged(); }

    void setPreviewWarnings(QMainWindow& window, const QStringList& warnings) override {
        Window(window).setWarnings(warnings);
    }
};

}  // namespace
}  // namespace tavisko::ui

tavisko::ui::WebViews* tavisko_web_views() {
    // Made on the first call and returned to every later caller, so all callers share one table.
    static tavisko::ui::ModuleViews views;
    return &views;
}
