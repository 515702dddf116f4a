// The preview window: its menu entry, live updates after the pause (one at a
// time, the scroll place kept, a failure shown in the status bar only), and
// the preview-only styles, which reach the rendered page in both views but
// never the page file or any other output.
#include "ui/preview_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>
#include <functional>
#include <memory>
#include <utility>

#include "preview/preview_page.h"
#include "ui/live_preview.h"
#include "ui/main_window.h"
#include "ui/settings_controls.h"
#include "ui/tab_container.h"
#include "window_test_support.h"

namespace tavisko::ui {
namespace {

using test::Find;
using test::ReadFile;

// The page the Preview command writes for settings, made in a folder of its
// own from the same template.
QByteArray ExpectedPage(const StyleSettings& settings) {
    QTemporaryDir dir;
    QFile::copy(TemplatePath(), dir.filePath("temp.tem"));
    const PreviewResult result = WritePreviewPage(settings, dir.path());
    EXPECT_TRUE(result.ok()) << result.message().toStdString();
    return ReadFile(result.path);
}

class PreviewWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        QFile::remove(PagePath());
        window = std::make_unique<MainWindow>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void TearDown() override {
        if (QFile::exists(hiddenTemplate)) {
            QFile::remove(TemplatePath());
            QFile::rename(hiddenTemplate, TemplatePath());
        }
    }

    QAction& Entry() { return *window->findChild<QAction*>("IDMPreviewWindow"); }

    // Opens the preview window from the menu and waits for its first page.
    PreviewWindow& Open() {
        Entry().trigger();
        PreviewWindow& preview = *test::PreviewOf(*window);
        // The opening's update has started; its page shows once the event
        // loop runs.
        QSignalSpy shown(preview.live(), &LivePreview::pageShown);
        EXPECT_TRUE(preview.live()->inFlight());
        EXPECT_TRUE(shown.wait(20000));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&preview));
        return preview;
    }

    QWebEngineView& View() { return *test::PreviewOf(*window)->view(); }
    QWebEngineView& Embedded() { return test::WebView(*window); }
    QLineEdit& Field(const char* name) { return *Find<QLineEdit>(*window, name); }

    // Waits for count pages shown by live updates.
    bool WaitForUpdates(QSignalSpy& shown, int count) {
        while (shown.count() < count) {
            if (!shown.wait(20000)) return false;
        }
        return true;
    }

    // Waits until the preview view knows the page's place is y px down. An
    // update takes the place from the view, which learns of a scroll or of
    // a new page's place only with the engine's next frame: on a busy
    // machine that comes after the pause, or after an update that follows
    // at once.
    bool ViewHasPlace(int y) {
        return QTest::qWaitFor([&] { return View().page()->scrollPosition().y() == y; }, 20000);
    }

    // Puts a template with `<body>` replaced by body in place of the
    // program's own, which TearDown brings back.
    void UseTemplateWithBody(const char* body) {
        const QByteArray original = ReadFile(TemplatePath());
        QByteArray changed = original;
        changed.replace("<body>", body);
        ASSERT_NE(changed, original);
        ASSERT_TRUE(QFile::rename(TemplatePath(), hiddenTemplate));
        QFile file(TemplatePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(changed), changed.size());
    }

    QString Js(QWebEngineView& view, const QString& script) {
        return test::RunJavaScript(view, script);
    }

    std::unique_ptr<MainWindow> window;
    const QString hiddenTemplate = TemplatePath() + ".hidden";
};

TEST_F(PreviewWindowTest, MenuEntryOpensALargeWindowAndClosingItUnchecksTheEntry) {
    auto* menu = window->findChild<QMenu*>("IDMView");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), "表示(&V)");
    EXPECT_TRUE(menu->actions().contains(&Entry()));
    EXPECT_EQ(Entry().text(), "プレビューウィンドウ(&W)");
    EXPECT_EQ(Entry().shortcut(), QKeySequence("Ctrl+Shift+P"));
    EXPECT_TRUE(Entry().isCheckable());
    EXPECT_FALSE(Entry().isChecked());
    EXPECT_EQ(window->previewWindow(), nullptr);

    PreviewWindow& preview = Open();
    EXPECT_TRUE(Entry().isChecked());
    EXPECT_TRUE(preview.isVisible());
    EXPECT_NE(preview.minimumSize(), preview.maximumSize());
    const QSize area = window->screen()->availableGeometry().size();
    EXPECT_EQ(preview.size(), QSize(area.width() * 2 / 3, area.height() * 2 / 3));
    // The first opening writes the page and shows it, and leaves the tabs.
    EXPECT_EQ(ReadFile(PagePath()), ExpectedPage(StyleSettings{}));
    EXPECT_EQ(View().url(), QUrl::fromLocalFile(PagePath()));
    EXPECT_EQ(window->tabs()->currentIndex(), 0);

    preview.close();
    EXPECT_FALSE(Entry().isChecked());
    Entry().trigger();
    EXPECT_TRUE(preview.isVisible());
    Entry().trigger();
    EXPECT_FALSE(preview.isVisible());
    EXPECT_FALSE(Entry().isChecked());

    // The shortcut opens it from the main window and closes it from inside.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(preview.isVisible());
    preview.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&preview));
    QTest::keyClick(&preview, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(preview.isVisible());
    EXPECT_FALSE(Entry().isChecked());
}

TEST_F(PreviewWindowTest, ChangesShowAfterThePauseAsOneUpdateKeepingThePlace) {
    PreviewWindow& preview = Open();
    const QString before = Js(Embedded(), "location.href");
    // Scroll down, so that the update can be seen to keep the place.
    Js(View(), "window.scrollTo(0, 300); window.scrollY");
    ASSERT_EQ(Js(View(), "window.scrollY"), "300");
    ASSERT_TRUE(ViewHasPlace(300));

    QSignalSpy started(&View(), &QWebEngineView::loadStarted);
    QSignalSpy shown(preview.live(), &LivePreview::pageShown);
    QElapsedTimer clock;
    clock.start();
    // Several quick changes, as typing makes them: one update follows.
    for (const char* text : {"#", "#0", "#00F", "#00FF", "#00FF00"}) {
        Field("BG_T_Color").setText(text);
    }
    // A check too; neither moves the text, so the place stays at 300 px.
    Find<QCheckBox>(*window, "L_Check_UnderLine(0)")->setChecked(true);
    ASSERT_TRUE(started.wait(5000));
    EXPECT_GE(clock.elapsed(), LivePreview::PauseMs);
    ASSERT_TRUE(WaitForUpdates(shown, 1));
    QTest::qWait(3 * LivePreview::PauseMs);
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(shown.count(), 1);

    EXPECT_EQ(ReadFile(PagePath()), ExpectedPage(ReadSettings(*window)));
    EXPECT_EQ(Js(View(), "getComputedStyle(document.body).backgroundColor"), "rgb(0, 255, 0)");
    EXPECT_EQ(Js(View(), "window.scrollY"), "300");
    // Not a pixel lost, however many updates follow; nor after a link within
    // the page, whose anchor is not followed again.
    for (int i = 2; i <= 4; ++i) {
        if (i == 3) Js(View(), "location.hash = 'notes'; window.scrollTo(0, 300); window.scrollY");
        ASSERT_TRUE(ViewHasPlace(300));
        preview.live()->updateNow();
        ASSERT_TRUE(WaitForUpdates(shown, i));
        EXPECT_EQ(Js(View(), "window.scrollY"), "300");
    }
    // The tab's view is not touched by live updates.
    EXPECT_EQ(Js(Embedded(), "location.href"), before);
    EXPECT_EQ(window->tabs()->currentIndex(), 0);
}

// A page the view loads on its own, as when a link in the page is followed,
// is not an update: nothing is announced as shown, and the next change
// still brings its own update.
TEST_F(PreviewWindowTest, ALinkFollowedInThePageIsNoUpdate) {
    PreviewWindow& preview = Open();
    QSignalSpy shown(preview.live(), &LivePreview::pageShown);
    QSignalSpy finished(&View(), &QWebEngineView::loadFinished);
    Js(View(), "location.href = location.pathname + '?followed'; 'going'");
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_TRUE(View().url().query() == "followed") << View().url().toString().toStdString();
    QTest::qWait(3 * LivePreview::PauseMs);
    EXPECT_EQ(shown.count(), 0);
    EXPECT_TRUE(preview.live()->idle());

    Field("BG_T_Color").setText("#00FF00");
    ASSERT_TRUE(WaitForUpdates(shown, 1));
    EXPECT_EQ(Js(View(), "getComputedStyle(document.body).backgroundColor"), "rgb(0, 255, 0)");
}

// A scroll just before an update is kept: the update asks the page for its
// place, since the view's own figure learns of a scroll only with the
// engine's next frame.
TEST_F(PreviewWindowTest, AScrollJustBeforeAnUpdateIsKept) {
    PreviewWindow& preview = Open();
    QSignalSpy shown(preview.live(), &LivePreview::pageShown);
    View().page()->runJavaScript(QStringLiteral("window.scrollTo(0, 300)"));
    preview.live()->updateNow();
    ASSERT_TRUE(WaitForUpdates(shown, 1));
    EXPECT_EQ(Js(View(), "window.scrollY"), "300");
}

// A template whose own script replaces window.scrollTo still has its place
// kept: the view's script takes scrollTo before any script of the page runs.
TEST_F(PreviewWindowTest, ThePlaceIsKeptWhenThePageReplacesScrollTo) {
    ASSERT_NO_FATAL_FAILURE(
        UseTemplateWithBody("<body><script>window.scrollTo = () => {};</script>"));
    PreviewWindow& preview = Open();
    // Scrolled without scrollTo; the view learns of the place a moment later.
    QElapsedTimer clock;
    clock.start();
    while (View().page()->scrollPosition().y() != 300 && clock.elapsed() < 5000) {
        Js(View(), "document.scrollingElement.scrollTop = 300");
        QTest::qWait(20);
    }
    ASSERT_EQ(View().page()->scrollPosition().y(), 300);

    QSignalSpy shown(preview.live(), &LivePreview::pageShown);
    preview.live()->updateNow();
    ASSERT_TRUE(WaitForUpdates(shown, 1));
    EXPECT_EQ(Js(View(), "window.scrollY"), "300");
}

TEST_F(PreviewWindowTest, AChangeDuringALoadGivesOneMoreUpdateAfterIt) {
    PreviewWindow& preview = Open();
    QSignalSpy shown(preview.live(), &LivePreview::pageShown);
    int loading = 0;
    int mostAtOnce = 0;
    QObject::connect(&View(), &QWebEngineView::loadStarted,
                     [&] { mostAtOnce = std::max(mostAtOnce, ++loading); });
    QObject::connect(&View(), &QWebEngineView::loadFinished, [&] { --loading; });

    Field("BG_T_Color").setText("#FF0000");
    preview.live()->updateNow();
    ASSERT_TRUE(preview.live()->inFlight());
    Field("BG_T_Color").setText("#0000FF");
    preview.live()->updateNow();  // waits for the load in flight
    ASSERT_TRUE(WaitForUpdates(shown, 2));
    QTest::qWait(3 * LivePreview::PauseMs);
    EXPECT_EQ(shown.count(), 2);
    EXPECT_EQ(mostAtOnce, 1);
    EXPECT_EQ(ReadFile(PagePath()), ExpectedPage(ReadSettings(*window)));
    EXPECT_EQ(Js(View(), "getComputedStyle(document.body).backgroundColor"), "rgb(0, 0, 255)");
}

TEST_F(PreviewWindowTest, AFailedUpdateKeepsTheLastPageAndOpensNoBox) {
    PreviewWindow& preview = Open();
    QSignalSpy shown(preview.live(), &LivePreview::pageShown);
    QSignalSpy failed(preview.live(), &LivePreview::updateFailed);
    Field("BG_T_Color").setText("#FF0000");
    ASSERT_TRUE(WaitForUpdates(shown, 1));
    const QByteArray good = ReadFile(PagePath());

    ASSERT_TRUE(QFile::rename(TemplatePath(), hiddenTemplate));
    test::ModalWatch box(2000);
    Field("BG_T_Color").setText("#0000FF");
    ASSERT_TRUE(failed.wait(5000));
    QTest::qWait(500);
    EXPECT_FALSE(box.appeared());
    const QString message = preview.statusBar()->currentMessage();
    EXPECT_TRUE(message.contains("temp.tem")) << message.toStdString();
    EXPECT_EQ(message, failed.first().first().toString());
    EXPECT_EQ(ReadFile(PagePath()), good);
    EXPECT_EQ(Js(View(), "getComputedStyle(document.body).backgroundColor"), "rgb(255, 0, 0)");
    EXPECT_EQ(shown.count(), 1);

    // Mended, the next change updates the page and clears the message.
    ASSERT_TRUE(QFile::rename(hiddenTemplate, TemplatePath()));
    Field("BG_T_Color").setText("#00FF00");
    ASSERT_TRUE(WaitForUpdates(shown, 2));
    EXPECT_EQ(preview.statusBar()->currentMessage(), "");
    EXPECT_EQ(Js(View(), "getComputedStyle(document.body).backgroundColor"), "rgb(0, 255, 0)");
}

TEST_F(PreviewWindowTest, WarningsAreListedUnderThePage) {
    PreviewWindow& preview = Open();
    auto* list = Find<QListWidget>(preview, "PreviewWindow_Warnings");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->accessibleName(), "警告");
    preview.setWarnings({"一つ目", "二つ目"});
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), "二つ目");
    preview.setWarnings({});
    EXPECT_EQ(list->count(), 0);
    EXPECT_GT(list->mapTo(&preview, QPoint(0, 0)).y(), View().mapTo(&preview, QPoint(0, 0)).y());
}

// A pixel of the view's vertical scroll bar, dy from its top (negative: from
// its bottom), in the middle of the bar, once it is the colour expected or
// after some seconds: a view that has just come to the front paints a
// little after its page has loaded.
QColor ScrollBarPixel(QWebEngineView& view, int dy, const QColor& expected) {
    QColor pixel;
    QElapsedTimer clock;
    clock.start();
    do {
        const QImage image = view.grab().toImage();
        pixel = image.pixelColor(image.width() - 8, dy >= 0 ? dy : image.height() + dy);
        if (pixel == expected) break;
        QTest::qWait(50);
    } while (clock.elapsed() < 5000);
    return pixel;
}

// Whether the body's font draws like the face named, tested on a canvas.
QString DrawsLike(QWebEngineView& view, const QString& face) {
    return test::RunJavaScript(
        view,
        QStringLiteral("(() => { const draw = f => { const c = document.createElement('canvas');"
                       " c.width = c.height = 48; const g = c.getContext('2d');"
                       " g.font = '40px ' + f; g.fillText('永', 4, 40); return c.toDataURL(); };"
                       " return String(draw(getComputedStyle(document.body).fontFamily)"
                       " === draw('%1')); })()")
            .arg(face));
}

TEST_F(PreviewWindowTest, PreviewOnlyStylesReachBothViewsButNoFileOrOutput) {
    PreviewWindow& preview = Open();
    QTest::keyClicks(&Field("Bar_T_Color(1)"), "#FF0000");  // face: the thumb
    QTest::keyClicks(&Field("Bar_T_Color(2)"), "#0000FF");  // track
    auto* font = Find<QComboBox>(*window, "T_Cmb_Font(0)");
    font->setCurrentIndex(font->findText("ＭＳ 明朝"));  // picked from the list
    // Typing may take longer than the pause: wait until every update is done.
    QElapsedTimer clock;
    clock.start();
    while (!preview.live()->idle() && clock.elapsed() < 20000) QTest::qWait(20);
    ASSERT_TRUE(preview.live()->idle());
    ASSERT_TRUE(test::WaitForLoad(Embedded(), [&] { window->runPreviewCommand(); }));

    for (QWebEngineView* view : {&View(), &Embedded()}) {
        SCOPED_TRACE(view->objectName().toStdString());
        // The fonts are ready once the page has drawn with them.
        clock.start();
        while (Js(*view, "document.fonts.status") != "loaded" && clock.elapsed() < 10000) {
            QTest::qWait(50);
        }
        EXPECT_EQ(Js(*view, "getComputedStyle(document.body).fontFamily"), "\"ＭＳ 明朝\"");
        EXPECT_EQ(DrawsLike(*view, "IPAMincho"), "true");
        EXPECT_EQ(DrawsLike(*view, "IPAGothic"), "false");
        // The thumb lies under the up button at the top of the page; the
        // track shows above the down button.
        EXPECT_EQ(ScrollBarPixel(*view, 24, Qt::red), QColor(Qt::red));
        EXPECT_EQ(ScrollBarPixel(*view, -24, Qt::blue), QColor(Qt::blue));
    }

    const StyleSettings settings = ReadSettings(*window);
    const QByteArray page = ReadFile(PagePath());
    EXPECT_EQ(page, ExpectedPage(settings));
    QTemporaryDir dir;
    ASSERT_TRUE(window->exportCss(dir.filePath("out.css")));
    window->showSourceBlock(LayoutMode::Expanded);
    const QByteArray outputs[] = {
        page, ReadFile(dir.filePath("out.css")),
        Find<QPlainTextEdit>(*window, "T_Source")->toPlainText().toUtf8()};
    for (const QByteArray& output : outputs) {
        EXPECT_TRUE(output.contains("scrollbar-face-color"));
        EXPECT_FALSE(output.contains("-webkit-scrollbar"));
        EXPECT_FALSE(output.contains("IPAMincho"));
        EXPECT_FALSE(output.contains("@font-face"));
    }
    EXPECT_TRUE(preview.isVisible());
}

// The font stand-ins go only into pages that may name a font of the list:
// not into the template's own page at start, but into a page whose template
// names one, though the settings name none; and out again after.
TEST_F(PreviewWindowTest, FontStandInsOnlyForPagesThatNameAFontOfTheList) {
    const auto hasStyles = [this] {
        return !Embedded().page()->scripts().find("tavisko-preview-styles").isEmpty();
    };
    ASSERT_TRUE(test::WaitForLoad(Embedded(), [&] { window->runPreviewCommand(); }));
    EXPECT_FALSE(hasStyles());

    ASSERT_NO_FATAL_FAILURE(UseTemplateWithBody("<body style=\"font-family: 'ＭＳ 明朝'\">"));
    ASSERT_TRUE(test::WaitForLoad(Embedded(), [&] { window->runPreviewCommand(); }));
    EXPECT_TRUE(hasStyles());
    QElapsedTimer clock;
    clock.start();
    while (Js(Embedded(), "document.fonts.status") != "loaded" && clock.elapsed() < 10000) {
        QTest::qWait(50);
    }
    EXPECT_EQ(DrawsLike(Embedded(), "IPAMincho"), "true");

    ASSERT_TRUE(QFile::remove(TemplatePath()));
    ASSERT_TRUE(QFile::rename(hiddenTemplate, TemplatePath()));
    ASSERT_TRUE(test::WaitForLoad(Embedded(), [&] { window->runPreviewCommand(); }));
    EXPECT_FALSE(hasStyles());
}

// The update waits until the controls have rested for the pause: changes
// that keep coming, each within the pause of the one before, put it off for
// as long as they go on, and then one update shows the last of them.
TEST_F(PreviewWindowTest, ChangesThatKeepComingPutTheUpdateOff) {
    PreviewWindow& preview = Open();
    const QByteArray opened = ReadFile(PagePath());
    QSignalSpy shown(preview.live(), &LivePreview::pageShown);
    QElapsedTimer sinceFirst;
    sinceFirst.start();
    QElapsedTimer sinceLast;
    int step = 0;
    // Over more than twice the pause, a change each quarter of it.
    while (sinceFirst.elapsed() < 3 * LivePreview::PauseMs) {
        Field("BG_T_Image").setText(QStringLiteral("bg%1.png").arg(++step));
        sinceLast.start();
        QTest::qWait(LivePreview::PauseMs / 4);
        // A wait far past its quarter may have let the pause run out.
        if (sinceLast.elapsed() >= LivePreview::PauseMs / 2) {
            GTEST_SKIP() << "a wait of " << LivePreview::PauseMs / 4 << " ms took "
                         << sinceLast.elapsed() << " ms on this busy machine";
        }
        // Nothing written or loaded while the changes go on.
        EXPECT_FALSE(preview.live()->inFlight()) << "after change " << step;
        EXPECT_EQ(ReadFile(PagePath()), opened) << "after change " << step;
    }
    ASSERT_TRUE(WaitForUpdates(shown, 1));
    QTest::qWait(3 * LivePreview::PauseMs);
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(ReadFile(PagePath()), ExpectedPage(ReadSettings(*window)));
}

// A closed window follows nothing: a change just before closing, or while
// it is closed, neither writes the page file, which keeps what was last
// shown, nor loads a page. Opened again, it shows the settings as they are.
TEST_F(PreviewWindowTest, AClosedWindowWritesAndLoadsNothing) {
    PreviewWindow& preview = Open();
    const QByteArray shownPage = ReadFile(PagePath());
    QSignalSpy started(&View(), &QWebEngineView::loadStarted);

    Field("BG_T_Color").setText("#FF0000");
    preview.close();
    Field("BG_T_Color").setText("#0000FF");
    QTest::qWait(3 * LivePreview::PauseMs);
    EXPECT_EQ(ReadFile(PagePath()), shownPage);
    EXPECT_EQ(started.count(), 0);
    EXPECT_FALSE(preview.live()->inFlight());

    QSignalSpy shown(preview.live(), &LivePreview::pageShown);
    Entry().trigger();
    ASSERT_TRUE(WaitForUpdates(shown, 1));
    EXPECT_EQ(ReadFile(PagePath()), ExpectedPage(ReadSettings(*window)));
    EXPECT_EQ(Js(View(), "getComputedStyle(document.body).backgroundColor"), "rgb(0, 0, 255)");
}

// Every kind of control is followed, not only the fields typed into: a
// check, a choice of option and an entry picked from a list each bring an
// update of their own with the settings as they are then.
TEST_F(PreviewWindowTest, EveryKindOfControlStartsAnUpdate) {
    PreviewWindow& preview = Open();
    QSignalSpy shown(preview.live(), &LivePreview::pageShown);
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"check", [&] { Find<QCheckBox>(*window, "L_Check_Bold(1)")->setChecked(true); }},
        {"option", [&] { Find<QRadioButton>(*window, "T_Option1(0)")->setChecked(true); }},
        {"list entry", [&] { Find<QComboBox>(*window, "Oth_Cmb_Mouse(0)")->setCurrentIndex(2); }},
        {"typed text", [&] { QTest::keyClicks(&Field("Ta_T_Color(1)"), "red"); }},
    };
    int updates = 0;
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        ASSERT_TRUE(WaitForUpdates(shown, ++updates));
        EXPECT_EQ(ReadFile(PagePath()), ExpectedPage(ReadSettings(*window)));
    }
}

}  // namespace
}  // namespace tavisko::ui
