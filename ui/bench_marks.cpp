/*
 * Writes timestamped marks to a file descriptor named in the environment and reads benchmark
 * commands from standard input, and does nothing at all unless that descriptor is valid.
 * MarkDescriptor reads the variable only once, and every entry point checks it through Enabled.
 * MarkFirstPaint installs an application-wide event filter that watches for the first paint of the
 * window and then defers the mark to the event loop. OnCommand gathers the bytes it reads into a
 * buffer and hands on only whole lines.
 */
#include "ui/bench_marks.h"

#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <memory>
#include <utility>

namespace tavisko::ui::marks {
namespace {

// The descriptor named by TAVISKO_BENCH_MARKS, or -1.
int MarkDescriptor() {
    static const int fd = [] {
        bool ok = false;
        const int value = qEnvironmentVariableIntValue("TAVISKO_BENCH_MARKS", &ok);
        // Descriptors 0 to 2 are refused, so marks never go to standard input, output or error:
        // "5" gives 5, while "2", an unset variable or text that is not a number gives -1.
        return ok && value > 2 ? value : -1;
    }();
    return fd;
}

// Waits for the first paint event of any widget of the window (a window
// covered by its children gets none itself), then marks once the event loop
// is back, that is when the painted window has been handed to the screen.
class FirstPaintFilter : public QObject {
public:
    FirstPaintFilter(QWidget& window, std::function<void()> then)
        : QObject(&window), window_(window), then_(std::move(then)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter only watches: returning false lets every event reach its widget as usual.
        if (event->type() != QEvent::Paint || done_) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || widget->window() != &window_) return false;
        // done_ and the removal of the filter together make the mark happen once.
        done_ = true;
        QCoreApplication::instance()->removeEventFilter(this);
        // The zero-delay timer fires after the current paint has finished; being parented to
        // window, it is dropped if the window goes first.
        QTimer::singleShot(0, &window_, [then = std::move(then_)] {
            Mark("paint");
            if (then) then();
        });
        return false;
    }

private:
    QWidget& window_;
    std::function<void()> then_;
    bool done_ = false;
};

}  // namespace

bool Enabled() {
    return MarkDescriptor() >= 0;
}

void Mark(std::string_view name) {
    if (!Enabled()) return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    char line[128];
    const int length = std::snprintf(
        line, sizeof line, "%.*s %lld\n", static_cast<int>(name.size()), name.data(),
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    // snprintf returns the length the whole line would need, so a result of 128 or more means the
    // line was cut, and such a line is not written.
    if (length > 0 && static_cast<std::size_t>(length) < sizeof line) {
        [[maybe_unused]] const ssize_t written = write(MarkDescriptor(), line, length);
    }
}

void MarkFirstPaint(QWidget& window, std::function<void()> then) {
    if (!Enabled()) return;
    QCoreApplication::instance()->installEventFilter(new FirstPaintFilter(window, std::move(then)));
}

void OnCommand(QObject& context, std::function<void(const QString&)> handler) {
    if (!Enabled()) return;
    // Both the notifier and the connection are owned by context, so they end with it.
    auto* notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &context);
    auto pending = std::make_shared<QByteArray>();
    QObject::connect(notifier, &QSocketNotifier::activated, &context,
                     [notifier, pending, handler = std::move(handler)] {
                         char buffer[256];
                         const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
                         // On end of input (0) or a read error, the notifier is switched off so
                         // that it stops firing; a partial line still in pending is never handed
                         // on.
                         if (got <= 0) {
                             notifier->setEnabled(false);
                             return;
                         }
                         pending->append(buffer, got);
                         // Reads of "prev" and then "iew\nclose\n" give "preview" and then
                         // "close"; bytes after the last newline wait for the next read, and only
                         // whole lines are decoded from UTF-8.
                         for (qsizetype end; (end = pending->indexOf('\n')) >= 0;) {
                             const QString line = QString::fromUtf8(pending->left(end));
                             pending->remove(0, end + 1);
                             handler(line);
                         }
                     });
}

}  // namespace tavisko::ui::marks
