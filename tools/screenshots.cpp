// Renders the main window without a display and saves one picture per tab,
// tab-0.png .. tab-7.png, and about.png for the About box, into the folder
// given as the only argument. The settings tabs show the window as it
// starts; the Preview and Source tabs show the result of a sample setting.
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QWebEngineView>

#include "style/style_settings.h"
#include "ui/about_box.h"
#include "ui/main_window.h"
#include "ui/settings_controls.h"
#include "ui/tab_container.h"
#include "ui/web_sandbox.h"

namespace {

void Wait(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

tavisko::StyleSettings SampleSettings() {
    tavisko::StyleSettings s;
    s.T_Cmb_Font[0] = "ＭＳ Ｐゴシック";
    s.T_Cmb_FontSize1[0] = "10";
    s.L_T_Color = {"#0033CC", "#663399", "#CC0000", "#FF6600"};
    s.L_Check_UnderLine = {true, true, true, false};
    s.Ta_T_Color[0] = "#336699";
    s.Ta_Cmb_Width1[0] = "2";
    s.Ta_Cmb_Style[0] = "実線";
    s.BG_T_Color = "#FFFFEE";
    return s;
}

}  // namespace

int main(int argc, char* argv[]) {
    tavisko::ui::SwitchOffWebSandboxForRoot();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    if (!out.exists() && !QDir().mkpath(out.path())) return 1;

    tavisko::ui::MainWindow window;
    window.show();
    Wait(500);
    auto save = [&](QWidget& widget, const QString& name) {
        return widget.grab().save(out.filePath(name));
    };
    bool ok = true;
    for (int tab = 0; tab < tavisko::ui::MainWindow::PreviewTab; ++tab) {
        window.tabs()->setCurrentIndex(tab);
        Wait(200);
        ok = save(window, QStringLiteral("tab-%1.png").arg(tab)) && ok;
    }

    tavisko::ui::WriteSettings(window, SampleSettings());
    auto* view = window.browser();
    QEventLoop loaded;
    QObject::connect(view, &QWebEngineView::loadFinished, &loaded, &QEventLoop::quit);
    QTimer::singleShot(10000, &loaded, &QEventLoop::quit);
    window.runPreviewCommand();
    loaded.exec();
    Wait(1500);
    ok = save(window, QStringLiteral("tab-6.png")) && ok;

    window.showSourceBlock(tavisko::LayoutMode::Expanded);
    Wait(200);
    ok = save(window, QStringLiteral("tab-7.png")) && ok;

    tavisko::ui::AboutBox about(&window);
    about.show();
    Wait(200);
    ok = save(about, QStringLiteral("about.png")) && ok;
    return ok ? 0 : 1;
}
