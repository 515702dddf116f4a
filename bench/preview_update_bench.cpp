// Time from the last keystroke to the new page shown in the preview window,
// beside a bare web view reloading the same file. The two alternate, run by
// run, so that the machine's other work weighs on both alike.
//
// Live: a key typed into the page's background colour field; the window
// waits for the pause, writes temp.html and reloads it. Bare: a plain view
// that already shows the same temp.html reloads it. Each is timed from the
// trigger to the end of the load and to the first paint of the view after
// it.
//
// Prints min, median and max of each in milliseconds, the live figures less
// the pause, the write of temp.html alone (its share of the live figure),
// and the ratio of the medians (live less the pause, to bare).
// The goal: the live median at most the pause plus 30 ms.
//
// Usage: preview_update_bench [runs]   (default: 15)
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "preview/file_places.h"
#include "preview/preview_page.h"
#include "ui/live_preview.h"
#include "ui/main_window.h"
#include "ui/preview_window.h"
#include "ui/settings_controls.h"
#include "ui/web_module.h"
#include "ui/web_sandbox.h"

namespace {

using tavisko::ui::LivePreview;

// Waits for one emission of signal of sender; false after 20 s without.
template <typename Sender, typename Signal>
bool Await(Sender* sender, Signal signal) {
    QSignalSpy spy(sender, signal);
    return spy.wait(20000);
}

// The time of the first paint of a view's drawing surface once armed, on
// the clock given.
class PaintWatch : public QObject {
public:
    PaintWatch(QWebEngineView& view, const QElapsedTimer& clock)
        : surface_(view.focusProxy()), clock_(clock) {
        if (surface_ != nullptr) surface_->installEventFilter(this);
    }
    ~PaintWatch() override {
        if (surface_ != nullptr) surface_->removeEventFilter(this);
    }
    void arm() { armed_ = true; }
    // ms on the clock at the first paint after arm(); -1 before it.
    double paintedAt() const { return paintedAt_; }
    // Quits loop at the first paint after arm().
    void quitOnPaint(QEventLoop* loop) { loop_ = loop; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (armed_ && paintedAt_ < 0 && event->type() == QEvent::Paint) {
            paintedAt_ = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
            if (loop_ != nullptr) loop_->quit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* surface_;
    const QElapsedTimer& clock_;
    QEventLoop* loop_ = nullptr;
    bool armed_ = false;
    double paintedAt_ = -1;
};

struct Timing {
    double loaded = -1;   // ms to the end of the load; -1 when it did not end
    double painted = -1;  // ms to the first paint after it; -1 when none came
};

// Runs trigger and times the view's next load and the first paint after it.
// A load gets 20 s, the paint after it one more second.
Timing TimeLoad(QWebEngineView& view, const std::function<void()>& trigger) {
    Timing timing;
    QElapsedTimer clock;
    PaintWatch watch(view, clock);
    QEventLoop loaded;
    const auto connection = QObject::connect(&view, &QWebEngineView::loadFinished, &loaded, [&] {
        timing.loaded = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        watch.arm();
        loaded.quit();
    });
    QTimer::singleShot(20000, &loaded, &QEventLoop::quit);
    clock.start();
    trigger();
    loaded.exec();
    QObject::disconnect(connection);
    if (timing.loaded >= 0 && watch.paintedAt() < 0) {
        QEventLoop painted;
        watch.quitOnPaint(&painted);
        QTimer::singleShot(1000, &painted, &QEventLoop::quit);
        painted.exec();
    }
    timing.painted = watch.paintedAt();
    return timing;
}

struct Figures {
    double min, median, max;
};

Figures Summarise(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const std::size_t n = ms.size();
    if (n == 0) return {0, 0, 0};
    const double median = n % 2 == 1 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
    return {ms.front(), median, ms.back()};
}

void Print(const char* name, const Figures& f) {
    std::printf("%-34s min %7.1f  median %7.1f  max %7.1f ms\n", name, f.min, f.median, f.max);
}

}  // namespace

int main(int argc, char* argv[]) {
    tavisko::ui::PrepareLinkedWebEngine();
    QApplication app(argc, argv);
    tavisko::ui::UseWebViews(*tavisko_web_views());
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

    tavisko::ui::MainWindow window;
    window.show();
    auto* field = window.findChild<QLineEdit*>(QStringLiteral("BG_T_Color"));
    field->setText(QStringLiteral("#00FF0"));
    window.findChild<QAction*>(QStringLiteral("IDMPreviewWindow"))->trigger();
    auto* preview = qobject_cast<tavisko::ui::PreviewWindow*>(window.previewWindow());
    LivePreview* live = preview->live();
    if (live->inFlight() && !Await(live, &LivePreview::pageShown)) {
        std::fputs("preview_update_bench: the preview window showed no page\n", stderr);
        return 1;
    }

    QWebEngineView bare;
    bare.resize(preview->view()->size());
    bare.show();
    const QUrl page = QUrl::fromLocalFile(tavisko::PagePath());
    bare.load(page);
    if (!Await(&bare, &QWebEngineView::loadFinished)) {
        std::fputs("preview_update_bench: the bare view showed no page\n", stderr);
        return 1;
    }

    std::vector<double> liveLoaded, livePainted, bareLoaded, barePainted, writeMs;
    for (int run = 0; run < runs; ++run) {
        // One key: a character added, then taken away at the next run.
        const Timing liveRun = TimeLoad(*preview->view(), [&] {
            QTest::keyClick(field, run % 2 == 0 ? Qt::Key_0 : Qt::Key_Backspace);
        });
        const Timing bareRun = TimeLoad(
            bare, [&] { bare.page()->triggerAction(QWebEnginePage::ReloadAndBypassCache); });
        if (liveRun.loaded < 0 || bareRun.loaded < 0) {
            std::fputs("preview_update_bench: a page did not finish loading\n", stderr);
            return 1;
        }
        liveLoaded.push_back(liveRun.loaded - LivePreview::PauseMs);
        bareLoaded.push_back(bareRun.loaded);
        if (liveRun.painted >= 0) livePainted.push_back(liveRun.painted - LivePreview::PauseMs);
        if (bareRun.painted >= 0) barePainted.push_back(bareRun.painted);

        QElapsedTimer clock;
        clock.start();
        tavisko::WritePreviewPage(tavisko::ui::ReadSettings(window));
        writeMs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }

    const Figures liveFigures = Summarise(liveLoaded);
    const Figures bareFigures = Summarise(bareLoaded);
    std::printf("%d runs each, alternating; pause %d ms; live figures less the pause\n", runs,
                LivePreview::PauseMs);
    Print("live: keystroke to page loaded", liveFigures);
    Print("bare: reload to page loaded", bareFigures);
    Print("live: keystroke to first paint", Summarise(livePainted));
    Print("bare: reload to first paint", Summarise(barePainted));
    Print("page write alone", Summarise(writeMs));
    std::printf("paints seen: live %zu, bare %zu of %d\n", livePainted.size(), barePainted.size(),
                runs);
    std::printf("ratio of medians to page loaded (live / bare): %.2f\n",
                liveFigures.median / bareFigures.median);
    std::printf("goal: live median at most pause + 30 ms: %s\n",
                liveFigures.median <= 30.0 ? "met" : "NOT met");
    return 0;
}
