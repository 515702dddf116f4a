/*
 * Builds the preview window: a vertical splitter with the web view above and a captioned warnings
 * list below, a status bar, and a LivePreview that drives the view with settings from
 * readSettings. An update's failure message stays in the status bar until the next shown page
 * clears it. open sizes the window on its first call only, shows it and asks for an update at
 * once; settingsChanged passes changes on only while the window is visible; closing stops the live
 * preview before closed is emitted.
 */
#include "ui/preview_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <utility>

#include "ui/live_preview.h"

namespace tavisko::ui {

PreviewWindow::PreviewWindow(std::function<StyleSettings()> readSettings, QWidget* parent)
    : QMainWindow(parent, Qt::Window) {
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(QStringLiteral("プレビュー - Tavisko"));

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("PreviewWindow_Splitter"));
    view_ = new QWebEngineView(splitter);
    view_->setObjectName(QStringLiteral("PreviewWindow_View"));
    view_->setAccessibleName(QStringLiteral("プレビュー"));
    // A missing page shows as an empty page, not as the engine's error page.
    view_->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);

    auto* panel = new QWidget(splitter);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 0);
    auto* caption = new QLabel(QStringLiteral("警告(&A)"), panel);
    warnings_ = new QListWidget(panel);
    warnings_->setObjectName(QStringLiteral("PreviewWindow_Warnings"));
    warnings_->setAccessibleName(QStringLiteral("警告"));
    caption->setBuddy(warnings_);
    layout->addWidget(caption);
    layout->addWidget(warnings_);
    splitter->addWidget(view_);
    splitter->addWidget(panel);
    // The page takes what the window gains; the list keeps a few lines.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    // Starting heights in pixels; with the stretch factors above, later growth goes to the page
    // alone.
    splitter->setSizes({600, 100});
    setCentralWidget(splitter);
    statusBar()->setObjectName(QStringLiteral("PreviewWindow_Status"));

    live_ = new LivePreview(*view_, std::move(readSettings), this);
    connect(live_, &LivePreview::updateFailed, this,
            [this](const QString& message) { statusBar()->showMessage(message); });
    // A page shown after a failed update means the failure no longer holds, so its message goes.
    connect(live_, &LivePreview::pageShown, statusBar(), &QStatusBar::clearMessage);
}

void PreviewWindow::open() {
    // Only the first opening sets the size; a later one keeps whatever size the user gave the
    // window.
    if (!sized_) {
        sized_ = true;
        // The main window's screen when there is a parent, so the preview opens where the main
        // window is.
        const QScreen* screen =
            parentWidget() != nullptr ? parentWidget()->screen() : this->screen();
        if (screen != nullptr) {
            const QRect area = screen->availableGeometry();
            // For example, an available area of 1920 by 1080 gives a window of 1280 by 720.
            resize(area.width() * 2 / 3, area.height() * 2 / 3);
        }
    }
    show();
    raise();
    // The page is brought up to date without waiting for the live update's pause.
    live_->updateNow();
}

void PreviewWindow::settingsChanged() {
    // A hidden window ignores changes; open brings its page up to date anyway.
    if (isVisible()) live_->settingsChanged();
}

void PreviewWindow::setWarnings(const QStringList& warnings) {
    warnings_->clear();
    warnings_->addItems(warnings);
}

void PreviewWindow::closeEvent(QCloseEvent* event) {
    // Stopped before closed is emitted, so no pending update runs for a window that is gone.
    live_->stop();
    event->accept();
    emit closed();
}

}  // namespace tavisko::ui
