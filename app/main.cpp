// Start-up: the application object, the main window and the event loop.
#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <thread>

#include "ui/bench_probe.h"
#include "ui/main_window.h"
#include "ui/web_sandbox.h"

int main(int argc, char* argv[]) {
    if (tavisko::ui::SwitchOffWebSandboxForRoot()) {
        std::fputs("tavisko: running as root, so the web view's sandbox is switched off\n", stderr);
    }
    // Reading the system's font configuration takes about as long as making
    // the application object: both at once, before the window's first text.
    std::thread fontConfiguration(FcInit);
    // The web engine's OpenGL share context is made when its module loads,
    // after the first paint (ui/web_views.h), not by the application object.
    QApplication app(argc, argv);
    // The interface is Japanese whatever the system's language: Qt's own
    // texts (the question box's buttons, the colour dialog) follow it.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTexts);
    }
    // Qt opens its image-format plugins at the first picture it reads: the
    // menu bar's extension arrow while the window is built, then the icon.
    // Opened now, that takes the time in which this thread would only wait
    // for fontconfig's.
    QImageReader::supportedImageFormats();
    fontConfiguration.join();

    // Qt's own options (-platform, -style ...) are gone from the arguments by now.
    QCommandLineParser arguments;
    arguments.setApplicationDescription(QStringLiteral("Writes a CSS style block for a web page."));
    arguments.addHelpOption();
    arguments.addPositionalArgument(QStringLiteral("file"),
                                    QStringLiteral("A settings file to open at start."),
                                    QStringLiteral("[FILE.tavisko]"));
    arguments.process(app);

    // The first page shows before the others are made: they follow right
    // after the first paint, or at the first input or command before that.
    tavisko::ui::MainWindow window(nullptr, tavisko::ui::MainWindow::HiddenPages::AfterFirstPaint);
    if (!arguments.positionalArguments().isEmpty()) {
        window.openFileAtStart(arguments.positionalArguments().constFirst());
    }
    QObject::connect(&window, &tavisko::ui::MainWindow::exitRequested, &app,
                     &QCoreApplication::quit);
    // The icon is read once the window is up: decoding its larger picture
    // takes about as long as building a page of controls.
    QObject::connect(&window, &tavisko::ui::MainWindow::firstPainted, &app, [] {
        QIcon icon;
        icon.addFile(QStringLiteral(":/icons/tavisko-32.png"), QSize(32, 32));
        icon.addFile(QStringLiteral(":/icons/tavisko-256.png"), QSize(256, 256));
        QApplication::setWindowIcon(icon);
    });
    tavisko::ui::AttachBenchProbe(window);
    window.show();
    // Take the keyboard focus also where no window manager hands it out, so
    // that the menus' access keys work from the start.
    window.activateWindow();
    return QApplication::exec();
}
