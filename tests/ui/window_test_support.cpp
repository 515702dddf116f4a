#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWindow>
#include <memory>
#include <vector>

#include "style/style_block.h"
#include "ui/main_window.h"
#include "ui/preview_window.h"

namespace tavisko::ui::test {

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString SourceText(const StyleSettings& settings, LayoutMode layout) {
    return QString::fromStdString(BuildStyleBlock(settings, layout, false))
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

namespace {

// The timers of OnNextModal that still wait for their box. A test that ends
// stops them, so that none answers a box of a later test.
std::vector<QPointer<QTimer>>& PendingModalTimers() {
    static std::vector<QPointer<QTimer>> timers;
    return timers;
}

void Finish(QTimer* timer) {
    timer->stop();
    timer->deleteLater();
}

// Starts the wait of OnNextModal and returns its timer, which deletes
// itself once the wait is over.
QTimer* StartModalWait(std::function<void(QWidget&)> action, int timeoutMs) {
    auto* timer = new QTimer;
    auto elapsed = std::make_shared<int>(0);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, elapsed, action, timeoutMs] {
        *elapsed += 10;
        // Up means shown and active: keys typed into the box go to its
        // focus widget, which it has only once its window is active, and a
        // slow machine can show the box a turn of the loop before that.
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible() && modal->isActiveWindow()) {
            Finish(timer);
            action(*modal);
        } else if (*elapsed > timeoutMs) {
            Finish(timer);
        }
    });
    std::erase_if(PendingModalTimers(), [](const QPointer<QTimer>& t) { return t.isNull(); });
    PendingModalTimers().push_back(timer);
    timer->start();
    return timer;
}

}  // namespace

void OnNextModal(std::function<void(QWidget&)> action, int timeoutMs) {
    StartModalWait(std::move(action), timeoutMs);
}

void CancelPendingModalActions() {
    for (const QPointer<QTimer>& timer : PendingModalTimers()) {
        if (timer) Finish(timer);
    }
    PendingModalTimers().clear();
}

QTimer* FailModalsLeftOpen(int limitMs) {
    struct Open {
        QPointer<QWidget> modal;
        QElapsedTimer since;
    };
    auto open = std::make_shared<Open>();
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [open, limitMs] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            open->modal = nullptr;
            return;
        }
        if (modal != open->modal) {
            open->modal = modal;
            open->since.start();
            return;
        }
        if (open->since.elapsed() < limitMs) return;
        ADD_FAILURE() << "a modal window was left open for " << limitMs / 1000
                      << " s with nothing to answer it: " << modal->metaObject()->className()
                      << " \"" << modal->windowTitle().toStdString() << "\"";
        open->modal = nullptr;
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
    });
    timer->start(100);
    return timer;
}

ModalWatch::ModalWatch(int waitMs) : appeared_(std::make_shared<bool>(false)) {
    auto appeared = appeared_;
    timer_ = StartModalWait(
        [appeared](QWidget& modal) {
            *appeared = true;
            if (auto* dialog = qobject_cast<QDialog*>(&modal)) dialog->reject();
        },
        waitMs);
}

ModalWatch::~ModalWatch() {
    if (timer_) Finish(timer_);
}

QWebEngineView& WebView(MainWindow& window) {
    auto* view = qobject_cast<QWebEngineView*>(window.browser());
    // Every test program links the web module: a view is always made.
    Q_ASSERT(view != nullptr);
    return *view;
}

PreviewWindow* PreviewOf(const MainWindow& window) {
    return qobject_cast<PreviewWindow*>(window.previewWindow());
}

QString RunJavaScript(QWebEngineView& view, const QString& script, int timeoutMs) {
    // The answer may come after this call has given up: it then lands in
    // state of its own, never in a finished call's frame or a later loop.
    struct Answer {
        QString result;
        bool done = false;
        QPointer<QEventLoop> loop;
    };
    auto answer = std::make_shared<Answer>();
    QEventLoop loop;
    answer->loop = &loop;
    view.page()->runJavaScript(script, [answer](const QVariant& value) {
        answer->result = value.toString();
        answer->done = true;
        if (answer->loop) answer->loop->quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (!answer->done) loop.exec();
    return answer->done ? answer->result : QString();
}

bool WaitForLoad(QWebEngineView& view, const std::function<void()>& trigger, int timeoutMs) {
    bool finished = false;
    QEventLoop loop;
    auto connection = QObject::connect(&view, &QWebEngineView::loadFinished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    trigger();
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (!finished) loop.exec();
    QObject::disconnect(connection);
    return finished;
}

void ClickInWindow(QWidget& window, QPoint position) {
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, position);
}

}  // namespace tavisko::ui::test
