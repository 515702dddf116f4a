#include "window_test_support.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWindow>
#include <memory>

namespace tavisko::ui::test {

void OnNextModal(std::function<void(QWidget&)> action, int timeoutMs) {
    auto* timer = new QTimer;
    auto elapsed = std::make_shared<int>(0);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, elapsed, action, timeoutMs] {
        *elapsed += 10;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            action(*modal);
        } else if (*elapsed > timeoutMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

ModalWatch::ModalWatch(int waitMs) : appeared_(std::make_shared<bool>(false)) {
    auto appeared = appeared_;
    OnNextModal(
        [appeared](QWidget& modal) {
            *appeared = true;
            if (auto* dialog = qobject_cast<QDialog*>(&modal)) dialog->reject();
        },
        waitMs);
}

QString RunJavaScript(QWebEngineView& view, const QString& script) {
    QString result;
    bool done = false;
    QEventLoop loop;
    view.page()->runJavaScript(script, [&](const QVariant& value) {
        result = value.toString();
        done = true;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    if (!done) loop.exec();
    return result;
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
