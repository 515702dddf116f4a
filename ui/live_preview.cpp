#include "ui/live_preview.h"

#include <QWebEngineView>
#include <utility>

#include "preview/preview_page.h"
#include "ui/preview_view.h"

namespace tavisko::ui {

LivePreview::LivePreview(QWebEngineView& view, std::function<StyleSettings()> readSettings,
                         QObject* parent)
    : QObject(parent), view_(view), readSettings_(std::move(readSettings)) {
    pause_.setSingleShot(true);
    // A coarse timer may end up to 5 % early; the pause is a promise.
    pause_.setTimerType(Qt::PreciseTimer);
    pause_.setInterval(PauseMs);
    connect(&pause_, &QTimer::timeout, this, &LivePreview::run);
    connect(&view_, &QWebEngineView::loadFinished, this, &LivePreview::loadFinished);
}

void LivePreview::settingsChanged() {
    pause_.start();
}

void LivePreview::updateNow() {
    pause_.stop();
    run();
}

void LivePreview::stop() {
    pause_.stop();
    again_ = false;
}

void LivePreview::run() {
    if (inFlight_) {
        again_ = true;
        return;
    }
    const StyleSettings settings = readSettings_();
    const PreviewResult result = WritePreviewPage(settings);
    if (!result.ok()) {
        emit updateFailed(result.message());
        return;
    }
    inFlight_ = true;
    const QUrl page = QUrl::fromLocalFile(result.path);
    AskScrollPlace(view_, this, [this, page, settings](QPointF place) {
        // A view hidden meanwhile is not loaded: nothing is shown there, and
        // showing it again starts an update of its own.
        if (!view_.isVisible()) {
            inFlight_ = false;
            again_ = false;
            return;
        }
        UpdatePreviewPage(view_, page, settings, place);
    });
}

void LivePreview::loadFinished() {
    // A load the view started on its own (a link followed in the page) is
    // not an update.
    if (!inFlight_) return;
    inFlight_ = false;
    emit pageShown();
    if (again_) {
        again_ = false;
        run();
    }
}

}  // namespace tavisko::ui
