// The start-up benchmark's floor for the web view: a bare window holding only
// a web view that loads the page named on the command line. It marks its
// first paint and each page loaded, reloads the page past the cache on the
// command "preview" and closes on "close".
#include <QApplication>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <memory>

#include "ui/bench_marks.h"

namespace marks = tavisko::ui::marks;

int main(int argc, char* argv[]) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    QWebEngineView window;
    window.resize(441, 273);
    auto loads = std::make_shared<int>(0);
    QObject::connect(&window, &QWebEngineView::loadFinished, &window,
                     [loads] { marks::Mark(++*loads == 1 ? "loaded" : "previewed"); });
    marks::MarkFirstPaint(window);
    marks::OnCommand(window, [&window](const QString& command) {
        if (command == QLatin1String("preview")) {
            marks::Mark("command");
            window.page()->triggerAction(QWebEnginePage::ReloadAndBypassCache);
        } else if (command == QLatin1String("close")) {
            marks::Mark("close");
            window.close();
        }
    });
    window.load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    window.show();
    return QApplication::exec();
}
