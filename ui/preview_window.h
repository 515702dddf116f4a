// The preview window: a large, resizable window beside the main window that
// shows the preview page and follows the settings live (live_preview.h),
// with the list of the current warnings under the page and the failure of
// an update in its status bar. It opens no message box.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <functional>

#include "style/style_settings.h"

class QListWidget;
class QWebEngineView;

namespace tavisko::ui {

class LivePreview;

class PreviewWindow : public QMainWindow {
    Q_OBJECT

public:
    // readSettings gives the settings of the controls at the time of each
    // update.
    explicit PreviewWindow(std::function<StyleSettings()> readSettings, QWidget* parent = nullptr);

    QWebEngineView* view() const { return view_; }
    LivePreview* live() const { return live_; }

    // Shows the window (about two thirds of the screen at its first
    // opening) and brings the page up to date at once.
    void open();
    // A control changed: the page follows after the pause, while the
    // window is open.
    void settingsChanged();
    // The texts of the current warnings, one line each, in the order given.
    void setWarnings(const QStringList& warnings);

signals:
    // The user closed the window.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWebEngineView* view_ = nullptr;
    QListWidget* warnings_ = nullptr;
    LivePreview* live_ = nullptr;
    bool sized_ = false;
};

}  // namespace tavisko::ui
