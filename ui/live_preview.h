// Live updates of a preview view: after each change of the settings the
// page is written again (WritePreviewPage, as the Preview command does) and
// shown in the view once the user has paused, with never more than one
// update in flight.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

#include "style/style_settings.h"

class QWebEngineView;

namespace tavisko::ui {

class LivePreview : public QObject {
    Q_OBJECT

public:
    // How long the settings must rest before an update starts.
    static constexpr int PauseMs = 100;

    // Updates view with the settings that readSettings gives at the time of
    // the update.
    LivePreview(QWebEngineView& view, std::function<StyleSettings()> readSettings,
                QObject* parent = nullptr);

    // A change: (re)starts the pause; the update follows when it ends.
    void settingsChanged();
    // An update at once, or as soon as the one in flight has finished.
    void updateNow();
    // Drops a waiting update; one in flight still finishes.
    void stop();

    // Whether a page is being loaded for an update.
    bool inFlight() const { return inFlight_; }
    // Whether no update waits for the pause or for a load.
    bool idle() const { return !pause_.isActive() && !inFlight_ && !again_; }

signals:
    // An update's page was written and has finished loading in the view.
    void pageShown();
    // An update's page could not be written: message says why. The view
    // and the file keep the last good page.
    void updateFailed(const QString& message);

private:
    void run();
    void loadFinished();

    QWebEngineView& view_;
    std::function<StyleSettings()> readSettings_;
    QTimer pause_;
    bool inFlight_ = false;
    // A change came while an update was in flight: one more follows it.
    bool again_ = false;
};

}  // namespace tavisko::ui
