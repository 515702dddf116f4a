// Renders the main window without a display and saves one picture per tab,
// tab-0.png .. tab-7.png, about.png for the About box, preview-window.png
// for the preview window beside the main window and warnings.png for marked
// fields, into the folder given as the only argument. The settings tabs show
// the window as it starts; the Preview and Source tabs show the result of a
// sample setting, and the preview window the same with scroll-bar colours
// and a hard-to-read link colour added.
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTimer>
#include <QWebEngineView>

#include "style/style_settings.h"
#include "ui/about_box.h"
#include "ui/live_preview.h"
#include "ui/main_window.h"
#include "ui/preview_window.h"
#include "ui/settings_controls.h"
#include "ui/tab_container.h"
#include "ui/web_module.h"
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
    tavisko::ui::PrepareLinkedWebEngine();
    QApplication app(argc, argv);
    tavisko::ui::UseWebViews(*tavisko_web_views());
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
    auto* view = qobject_cast<QWebEngineView*>(window.browser());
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

    // The preview window beside the main window, on one canvas: without a
    // display each window is drawn on its own.
    const std::pair<const char*, const char*> additions[] = {
        {"Bar_T_Color(1)", "#6699CC"}, {"Bar_T_Color(2)", "#DDEEFF"}, {"Bar_T_Color(4)", "#99CCFF"},
        {"Bar_T_Color(5)", "#FFFFFF"}, {"Bar_T_Color(6)", "#003366"}, {"Bar_T_Color(7)", "#336699"},
        {"Bar_T_Color(3)", "#FFFFFF"}, {"L_T_Color(3)", "#FFFF99"},
    };
    for (const auto& [field, colour] : additions) {
        window.findChild<QLineEdit*>(QString::fromUtf8(field))->setText(QString::fromUtf8(colour));
    }
    // The scroll-bar tab, whose colours the preview window shows.
    window.tabs()->setCurrentIndex(4);
    window.findChild<QAction*>(QStringLiteral("IDMPreviewWindow"))->trigger();
    auto* preview = qobject_cast<tavisko::ui::PreviewWindow*>(window.previewWindow());
    preview->resize(760, 560);
    QSignalSpy shown(preview->live(), &tavisko::ui::LivePreview::pageShown);
    if (preview->live()->inFlight()) shown.wait(10000);
    Wait(1500);
    const QPixmap main = window.grab();
    const QPixmap side = preview->grab();
    constexpr int Gap = 16;
    QImage canvas(main.width() + Gap + side.width(), std::max(main.height(), side.height()),
                  QImage::Format_RGB32);
    canvas.fill(QColor(0xD8, 0xD8, 0xD8));
    QPainter painter(&canvas);
    painter.drawPixmap(0, 0, main);
    painter.drawPixmap(main.width() + Gap, 0, side);
    painter.end();
    ok = canvas.save(out.filePath(QStringLiteral("preview-window.png"))) && ok;
    preview->close();

    // The link tab with two marked fields: a background that is no colour,
    // and the hover colour of the sample, too light on its page.
    tavisko::StyleSettings marked = SampleSettings();
    marked.L_T_BColor[1] = "#12345";
    tavisko::ui::WriteSettings(window, marked);
    window.tabs()->setCurrentIndex(1);
    Wait(200);
    ok = save(window, QStringLiteral("warnings.png")) && ok;

    tavisko::ui::AboutBox about(&window);
    about.show();
    Wait(200);
    ok = save(about, QStringLiteral("about.png")) && ok;
    return ok ? 0 : 1;
}
