// Run by the installation test from an installed tree, as an ordinary user:
// creates the main window offscreen, runs the Preview command and prints
// where the template was read and the page written. Exits with 0 when the
// page was written; when the command shows a failure, closes the message
// box, prints its text and exits with 1. Never installed by the project.
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

#include "preview/file_places.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    tavisko::ui::MainWindow window;
    window.show();

    QString failure;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&failure] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            failure = box->text();
            box->reject();
        }
    });
    closer.start(50);
    window.runPreviewCommand();
    closer.stop();

    std::printf("template %s\npage %s\n", qPrintable(tavisko::TemplatePath()),
                qPrintable(tavisko::PagePath()));
    if (!failure.isEmpty()) {
        std::printf("failure %s\n", qPrintable(failure));
        return 1;
    }
    return QFileInfo::exists(tavisko::PagePath()) ? 0 : 1;
}
