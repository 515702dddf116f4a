// The start-up benchmark's floor for the window: a bare Qt window with eight
// empty tabs, marking its first paint and closing on the command "close".
// Built a second time with BENCH_LINK_WEB_ENGINE, it also links the web
// engine without using it, which shows what linking alone costs.
#include <QApplication>
#include <QTabWidget>
#ifdef BENCH_LINK_WEB_ENGINE
#include <QWebEngineView>
#endif

#include "ui/bench_marks.h"

namespace marks = tavisko::ui::marks;

int main(int argc, char* argv[]) {
#ifdef BENCH_LINK_WEB_ENGINE
    // A use of the engine's library that costs nothing, so that it is loaded.
    const QMetaObject* volatile engine = &QWebEngineView::staticMetaObject;
    (void)engine;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#endif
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
