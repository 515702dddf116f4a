// Time from the last keystroke to the new page shown in the preview window,
// beside a bare web view reloading the same file. The two alternate, run by
// run, so that the machine's other work weighs on both alike.
//
// Live: a key typed into the page's background colour field; the window
// waits for the pause, writes temp.html and reloads it; the clock stops
// when the load has finished. Bare: a plain view that already shows the
// same temp.html reloads it, from the trigger to the end of its load.
//
// Prints min, median and max of each in milliseconds, the live figure less
// the pause, the write of temp.html alone (its share of the live figure),
// and the ratio of the medians (live less the pause, to bare).
// The goal: the live median at most the pause plus 30 ms.
//
// Usage: preview_update_bench [runs]   (default: 15)
#include <QApplication>
#include <QElapsedTimer>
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
#include <vector>

#include "preview/file_places.h"
#include "preview/preview_page.h"
#include "ui/live_preview.h"
#include "ui/main_window.h"
#include "ui/preview_window.h"
#include "ui/settings_controls.h"
#include "ui/web_sandbox.h"

namespace {

using tavisko::ui::LivePreview;

// Waits for one emission of signal of sender; false after 20 s without.
template <typename Sender, typename Signal>
bool Await(Sender* sender, Signal signal) {
    QSignalSpy spy(sender, signal);
    return spy.wait(20000);
}

struct Figures {
    double min, median, max;
};

Figures Summarise(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const std::size_t n = ms.size();
    const double median = n % 2 == 1 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
    return {ms.front(), median, ms.back()};
}

void Print(const char* name, const Figures& f) {
    std::printf("%-24s min %7.1f  median %7.1f  max %7.1f ms\n", name, f.min, f.median, f.max);
}

}  // namespace

int main(int argc, char* argv[]) {
    tavisko::ui::SwitchOffWebSandboxForRoot();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

    tavisko::ui::MainWindow window;
    window.show();
    auto* field = window.findChild<QLineEdit*>(QStringLiteral("BG_T_Color"));
    field->setText(QStringLiteral("#00FF0"));
    window.findChild<QAction*>(QStringLiteral("IDMPreviewWindow"))->trigger();
    tavisko::ui::PreviewWindow* preview = window.previewWindow();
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

    std::vector<double> liveMs;
    std::vector<double> bareMs;
    std::vector<double> writeMs;
    QElapsedTimer clock;
    for (int run = 0; run < runs; ++run) {
        // One key: a character added, then taken away at the next run.
        QSignalSpy shown(live, &LivePreview::pageShown);
        clock.start();
        QTest::keyClick(field, run % 2 == 0 ? Qt::Key_0 : Qt::Key_Backspace);
        if (!shown.wait(20000)) {
            std::fputs("preview_update_bench: an update did not finish\n", stderr);
            return 1;
        }
        liveMs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);

        QSignalSpy loaded(&bare, &QWebEngineView::loadFinished);
        clock.start();
        bare.page()->triggerAction(QWebEnginePage::ReloadAndBypassCache);
        if (!loaded.wait(20000)) {
            std::fputs("preview_update_bench: a bare reload did not finish\n", stderr);
            return 1;
        }
        bareMs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);

        clock.start();
        tavisko::WritePreviewPage(tavisko::ui::ReadSettings(window));
        writeMs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }

    std::vector<double> overMs = liveMs;
    for (double& ms : overMs) ms -= LivePreview::PauseMs;
    const Figures liveFigures = Summarise(liveMs);
    const Figures overFigures = Summarise(overMs);
    const Figures bareFigures = Summarise(bareMs);
    std::printf("%d runs each, alternating; pause %d ms\n", runs, LivePreview::PauseMs);
    Print("keystroke to page shown", liveFigures);
    Print("  less the pause", overFigures);
    Print("bare view reload", bareFigures);
    Print("page write alone", Summarise(writeMs));
    std::printf("ratio of medians (less the pause / bare): %.2f\n",
                overFigures.median / bareFigures.median);
    std::printf("goal: median at most pause + 30 ms: %s\n",
                overFigures.median <= 30.0 ? "met" : "NOT met");
    return 0;
}
