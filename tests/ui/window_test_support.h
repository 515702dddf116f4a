// Helpers for driving the main window in tests: finding controls, answering
// modal boxes, waiting for the web view.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

class QWebEngineView;

namespace tavisko {
struct StyleSettings;
enum class LayoutMode;
}  // namespace tavisko
namespace tavisko::ui {
class MainWindow;
class PreviewWindow;
}  // namespace tavisko::ui

namespace tavisko::ui::test {

// The whole content of the file at path; empty when it cannot be read.
QByteArray ReadFile(const QString& path);

// The block for settings as the Source tab shows it: lines end with LF.
QString SourceText(const StyleSettings& settings, LayoutMode layout);

// The control of that name under root, or nullptr.
template <typename T = QWidget>
T* Find(const QWidget& root, const QString& name) {
    return root.findChild<T*>(name);
}

// Runs action on the next modal window as soon as it is up (shown and the
// active window, so that it has its focus widget), from the event loop of
// whatever exec() shows it. Gives up after timeoutMs, or when the test ends
// (CancelPendingModalActions), whichever comes first.
void OnNextModal(std::function<void(QWidget&)> action, int timeoutMs = 10000);

// Stops every OnNextModal that still waits, so that it answers no later box.
// test_main.cpp calls it at the end of every test.
void CancelPendingModalActions();

// From now on, a modal window that stays up for limitMs (by the clock) fails
// the test that is running and is closed, so that a box nobody answers ends
// in a failure naming it instead of a test blocked until CTest's time-out.
// test_main.cpp starts it once. Deleting the timer returned stops it.
QTimer* FailModalsLeftOpen(int limitMs = 60000);

// Whether a modal window came up within waitMs; if one did, it is closed
// with reject() so that the caller is not left blocked in it. The watch
// also ends when it goes out of scope: a busy machine runs its timer late,
// and a watch still waiting would take the box of a later step away from
// that step's own watch or OnNextModal.
class ModalWatch {
public:
    explicit ModalWatch(int waitMs = 300);
    ~ModalWatch();
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

    bool appeared() const { return *appeared_; }

private:
    std::shared_ptr<bool> appeared_;
    QPointer<QTimer> timer_;
};

// The window's preview web view, made now if it is not there yet.
QWebEngineView& WebView(MainWindow& window);
// The window's preview window, or nullptr before it was first opened.
PreviewWindow* PreviewOf(const MainWindow& window);

// Runs a script in the view's page and returns its result as text, or an
// empty text when no answer came within timeoutMs. An answer that comes
// later is dropped.
QString RunJavaScript(QWebEngineView& view, const QString& script, int timeoutMs = 10000);

// Waits until the view has finished loading a page (or timeoutMs passed);
// returns whether a load finished.
bool WaitForLoad(QWebEngineView& view, const std::function<void()>& trigger, int timeoutMs = 20000);

// A click with the left mouse button at a point of the window, delivered
// through the window system's path, so that it reaches whatever control
// lies there.
void ClickInWindow(QWidget& window, QPoint position);

}  // namespace tavisko::ui::test
