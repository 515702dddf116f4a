#include "ui/bench_probe.h"

#include <QTimer>
#include <memory>

#include "ui/bench_marks.h"
#include "ui/main_window.h"
#include "ui/web_views.h"

namespace tavisko::ui {

void AttachBenchProbe(MainWindow& window) {
    if (!marks::Enabled()) return;
    // The window makes its view right after its first paint, from a timer
    // started before this one's: by now the view is there.
    marks::MarkFirstPaint(window, [&window] {
        QTimer::singleShot(0, &window, [&window] {
            auto loads = std::make_shared<int>(0);
            QWidget* view = window.browser();
            if (view == nullptr) return;
            LoadWebViews()->onLoadFinished(*view, &window, [loads](bool) {
                marks::Mark(++*loads == 1 ? "loaded" : "previewed");
            });
        });
    });
    marks::OnCommand(window, [&window](const QString& command) {
        if (command == QLatin1String("preview")) {
            marks::Mark("command");
            window.runPreviewCommand();
        } else if (command == QLatin1String("close")) {
            marks::Mark("close");
            window.close();
        }
    });
}

}  // namespace tavisko::ui
