// The start-up benchmark's floor for the window: a bare Qt window with eight
// empty tabs, marking its first paint and closing on the command "close".
#include <QApplication>
#include <QTabWidget>

#include "ui/bench_marks.h"

namespace marks = tavisko::ui::marks;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QTabWidget window;
    for (int i = 0; i < 8; ++i) window.addTab(new QWidget, QStringLiteral("Tab %1").arg(i + 1));
    window.resize(457, 370);
    marks::MarkFirstPaint(window);
    marks::OnCommand(window, [&window](const QString& command) {
        if (command == QLatin1String("close")) {
            marks::Mark("close");
            window.close();
        }
    });
    window.show();
    return QApplication::exec();
}
