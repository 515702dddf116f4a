// The commands of the main window: Source with its question, Preview with
// the page file and the web view, the colour pickers, the exit paths, and
// what the view shows at start.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QColorDialog>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>

#include "preview/preview_page.h"
#include "style/style_block.h"
#include "ui/colour_swatch.h"
#include "ui/main_window.h"
#include "ui/settings_controls.h"
#include "ui/tab_container.h"
#include "window_test_support.h"

namespace tavisko::ui {
namespace {

using test::Find;
using test::ReadFile;

class CommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every test starts without a page of an earlier one.
        QFile::remove(PagePath());
        window = std::make_unique<MainWindow>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void Click(const char* name) {
        auto* control = Find(*window, name);
        ASSERT_NE(control, nullptr) << name;
        QTest::mouseClick(control, Qt::LeftButton);
    }

    void Trigger(const char* action) { window->findChild<QAction*>(action)->trigger(); }

    QWebEngineView& View() { return test::WebView(*window); }
    QPlainTextEdit& Source() { return *Find<QPlainTextEdit>(*window, "T_Source"); }

    // Runs a preview through the button and waits until the view has the page.
    void Preview() {
        ASSERT_TRUE(test::WaitForLoad(View(), [&] { Click("Web_Cmd_View"); }));
    }

    QString BodyBackground() {
        return test::RunJavaScript(View(), "getComputedStyle(document.body).backgroundColor");
    }

    // Answers the Source command's question and checks how it was asked.
    void AnswerSourceQuestion(QMessageBox::StandardButton answer) {
        test::OnNextModal([answer](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), "改行の確認");
            EXPECT_EQ(box->text(), "各属性ごとに改行を入れますか？");
            EXPECT_EQ(box->icon(), QMessageBox::Question);
            EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
            QTest::mouseClick(box->button(answer), Qt::LeftButton);
        });
    }

    StyleSettings Sample() {
        StyleSettings s;
        s.T_Cmb_Font[0] = "ＭＳ Ｐ明朝";
        s.L_T_Color[3] = "#FF0000";
        s.L_Check_UnderLine[0] = true;
        s.Ta_Cmb_Width1[0] = "1";
        s.Ta_Cmb_Style[0] = "二重線";
        s.BG_T_Image = "bg.png";
        s.BG_Op_ImgSet1 = 3;
        s.Oth_Op_Border = 1;
        s.Oth_Cmb_BWidth1 = "2";
        return s;
    }

    std::unique_ptr<MainWindow> window;
};

TEST_F(CommandsTest, SourceAnswerChoosesTheLayout) {
    const StyleSettings settings = Sample();
    WriteSettings(*window, settings);
    const std::pair<QMessageBox::StandardButton, LayoutMode> answers[] = {
        {QMessageBox::Yes, LayoutMode::Expanded},
        {QMessageBox::No, LayoutMode::Compact},
    };
    for (const auto& [answer, layout] : answers) {
        SCOPED_TRACE(answer == QMessageBox::Yes ? "Yes" : "No");
        window->tabs()->setCurrentIndex(0);
        Source().setPlainText("typed by the user");
        AnswerSourceQuestion(answer);
        Click("Cmd_Source");
        EXPECT_EQ(Source().toPlainText(), test::SourceText(settings, layout));
        EXPECT_EQ(window->tabs()->currentIndex(), MainWindow::SourceTab);
    }
    EXPECT_NE(test::SourceText(settings, LayoutMode::Expanded),
              test::SourceText(settings, LayoutMode::Compact));
}

TEST_F(CommandsTest, SourceFromTheMenuWithStartSettingsGivesTheBareBlock) {
    AnswerSourceQuestion(QMessageBox::No);
    Trigger("IDMSource");
    EXPECT_EQ(Source().toPlainText(), test::SourceText(StyleSettings{}, LayoutMode::Compact));
    EXPECT_TRUE(Source().toPlainText().startsWith("<style type='text/css'>\n<!--\n"));
    EXPECT_FALSE(QFile::exists(PagePath()));
}

TEST_F(CommandsTest, EnterAnswersYes) {
    test::OnNextModal([](QWidget& modal) { QTest::keyClick(&modal, Qt::Key_Return); });
    Click("Cmd_Source");
    EXPECT_EQ(Source().toPlainText(), test::SourceText(StyleSettings{}, LayoutMode::Expanded));
}

TEST_F(CommandsTest, PreviewWritesThePageAndShowsTheNewStyleEachTime) {
    auto* colour = Find<QLineEdit>(*window, "BG_T_Color");
    Source().setPlainText("kept");
    const std::pair<const char*, const char*> steps[] = {
        {"#FF8000", "rgb(255, 128, 0)"},
        {"#0000FF", "rgb(0, 0, 255)"},  // the same path again, new content
    };
    for (const auto& [typed, computed] : steps) {
        SCOPED_TRACE(typed);
        colour->clear();
        QTest::keyClicks(colour, typed);
        window->tabs()->setCurrentIndex(3);
        Preview();
        EXPECT_EQ(window->tabs()->currentIndex(), MainWindow::PreviewTab);
        EXPECT_TRUE(ReadFile(PagePath()).contains(typed));
        EXPECT_EQ(View().url(), QUrl::fromLocalFile(PagePath()));
        EXPECT_EQ(BodyBackground(), computed);
    }
    EXPECT_EQ(Source().toPlainText(), "kept");
}

TEST_F(CommandsTest, PreviewFromTheMenuUsesTheCompactBlockWithPreviewClasses) {
    const StyleSettings settings = Sample();
    WriteSettings(*window, settings);
    ASSERT_TRUE(test::WaitForLoad(View(), [&] { Trigger("IDMPreview"); }));
    const QByteArray page = ReadFile(PagePath());
    EXPECT_TRUE(page.contains(
        QByteArray::fromStdString(BuildStyleBlock(settings, LayoutMode::Compact, true))));
}

class FailedPreviewTest : public CommandsTest {
protected:
    void TearDown() override {
        if (QFile::exists(hiddenTemplate)) {
            QFile::remove(TemplatePath());
            QFile::rename(hiddenTemplate, TemplatePath());
        }
        if (QFileInfo(PagePath()).isDir()) QDir().rmdir(PagePath());
    }
    const QString hiddenTemplate = TemplatePath() + ".hidden";
};

// A preview that fails says which file in a message box and changes nothing:
// the page file, the view and the current tab stay; once the files are
// mended the next preview works as if nothing had happened.
TEST_F(FailedPreviewTest, FailureIsReportedAndChangesNothing) {
    struct Case {
        const char* what;
        std::function<void()> breakFiles;
        std::function<void()> mendFiles;
        const char* namedFile;  // the file the message names
        bool pageFileKept;      // whether the former page file is still there to compare
    };
    const Case cases[] = {
        {"missing template", [&] { ASSERT_TRUE(QFile::rename(TemplatePath(), hiddenTemplate)); },
         [&] { ASSERT_TRUE(QFile::rename(hiddenTemplate, TemplatePath())); }, "temp.tem", true},
        // A folder where the page should be: no file can replace it.
        {"unwritable page",
         [&] {
             ASSERT_TRUE(QFile::remove(PagePath()));
             ASSERT_TRUE(QDir().mkdir(PagePath()));
         },
         [&] { ASSERT_TRUE(QDir().rmdir(PagePath())); }, "temp.html", false},
    };
    auto* colour = Find<QLineEdit>(*window, "BG_T_Color");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        colour->clear();
        QTest::keyClicks(colour, "#FF8000");
        Preview();
        const QByteArray formerPage = ReadFile(PagePath());

        c.breakFiles();
        colour->clear();
        QTest::keyClicks(colour, "#0000FF");
        window->tabs()->setCurrentIndex(2);
        QString message;
        test::OnNextModal([&message](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            ASSERT_NE(box, nullptr);
            message = box->text();
            box->accept();
        });
        Click("Web_Cmd_View");
        EXPECT_TRUE(message.contains(c.namedFile)) << message.toStdString();
        if (c.pageFileKept) {
            EXPECT_EQ(ReadFile(PagePath()), formerPage);
        }
        EXPECT_EQ(window->tabs()->currentIndex(), 2);
        EXPECT_EQ(BodyBackground(), "rgb(255, 128, 0)");

        c.mendFiles();
        Preview();
        EXPECT_EQ(BodyBackground(), "rgb(0, 0, 255)");
    }
}

// Opens the picker of a swatch and answers its dialog with a colour.
class PickerTest : public CommandsTest {
protected:
    // Clicks the swatch; the dialog gets colour and is confirmed or cancelled.
    // Returns the colour the dialog showed when it opened.
    QColor Pick(const QString& swatch, QColor colour, bool confirm) {
        QColor shown;
        test::OnNextModal([&](QWidget& modal) {
            auto* dialog = qobject_cast<QColorDialog*>(&modal);
            ASSERT_NE(dialog, nullptr);
            shown = dialog->currentColor();
            dialog->setCurrentColor(colour);
            if (confirm) {
                dialog->accept();
            } else {
                dialog->reject();
            }
        });
        QTest::mouseClick(Find(*window, swatch), Qt::LeftButton);
        return shown;
    }
    QColor SwatchColour(const QString& swatch) {
        return Find<ColourSwatch>(*window, swatch)->colour();
    }
};

TEST_F(PickerTest, ConfirmedColourGoesToItsFieldAndSwatchOnly) {
    window->tabs()->setCurrentIndex(1);
    const StyleSettings before = ReadSettings(*window);
    Pick("L_Lbl_BColorSelect(2)", QColor(255, 128, 0), true);
    StyleSettings expected = before;
    expected.L_T_BColor[2] = "#FF8000";
    EXPECT_TRUE(ReadSettings(*window) == expected);
    EXPECT_EQ(SwatchColour("L_Lbl_BColorSelect(2)"), QColor(255, 128, 0));
    EXPECT_NE(SwatchColour("L_Lbl_ColorSelect(2)"), QColor(255, 128, 0));
}

TEST_F(PickerTest, CancelledDialogChangesNothingAndTheDialogKeepsItsColour) {
    window->tabs()->setCurrentIndex(3);
    auto* field = Find<QLineEdit>(*window, "BG_T_Color");
    QTest::keyClicks(field, "#123456");
    const QColor swatchBefore = SwatchColour("BG_Lbl_ColorSelect");
    // Typed text leaves the swatch as it was.
    EXPECT_NE(swatchBefore, QColor(0x12, 0x34, 0x56));

    Pick("Ta_Lbl_ColorSelect(0)", QColor(0x40, 0x80, 0x00), true);
    const QColor shown = Pick("BG_Lbl_ColorSelect", QColor(1, 2, 3), false);
    EXPECT_EQ(shown, QColor(0x40, 0x80, 0x00));  // one dialog for all pickers
    EXPECT_EQ(field->text(), "#123456");
    EXPECT_EQ(SwatchColour("BG_Lbl_ColorSelect"), swatchBefore);

    // A confirmed pick replaces the typed text.
    Pick("BG_Lbl_ColorSelect", QColor(1, 2, 3), true);
    EXPECT_EQ(field->text(), "#010203");
    EXPECT_EQ(SwatchColour("BG_Lbl_ColorSelect"), QColor(1, 2, 3));
}

TEST_F(PickerTest, EachOpeningStartsFromTheLastConfirmedColour) {
    window->tabs()->setCurrentIndex(4);
    // Before any confirmation: black, also after a cancel.
    EXPECT_EQ(Pick("Bar_Lbl_ColorSelect(0)", QColor(200, 0, 0), false), QColor(Qt::black));
    EXPECT_EQ(Pick("Bar_Lbl_ColorSelect(1)", QColor(0, 0, 200), true), QColor(Qt::black));
    // Cancels, through the same swatch and another one, show nothing new.
    EXPECT_EQ(Pick("Bar_Lbl_ColorSelect(1)", QColor(9, 9, 9), false), QColor(0, 0, 200));
    EXPECT_EQ(Pick("Bar_Lbl_ColorSelect(2)", QColor(7, 7, 7), false), QColor(0, 0, 200));
    EXPECT_EQ(Pick("Bar_Lbl_ColorSelect(3)", QColor(1, 1, 1), true), QColor(0, 0, 200));
    EXPECT_EQ(Find<QLineEdit>(*window, "Bar_T_Color(2)")->text(), "");
    EXPECT_EQ(Find<QLineEdit>(*window, "Bar_T_Color(3)")->text(), "#010101");
}

TEST_F(PickerTest, EverySwatchFillsTheFieldOfItsOwnIndex) {
    struct Family {
        const char* swatch;
        const char* field;
        int count;  // 0: a single swatch without an index
    };
    const Family families[] = {
        {"T_Lbl_ColorSelect", "T_T_Color", 2},     {"L_Lbl_ColorSelect", "L_T_Color", 4},
        {"L_Lbl_BColorSelect", "L_T_BColor", 4},   {"Ta_Lbl_ColorSelect", "Ta_T_Color", 2},
        {"Ta_Lbl_BColorSelect", "Ta_T_BColor", 2}, {"BG_Lbl_ColorSelect", "BG_T_Color", 0},
        {"Bar_Lbl_ColorSelect", "Bar_T_Color", 8}, {"Oth_Lbl_ColorSelect", "Oth_T_Color", 0},
    };
    // The two swatches that start disabled, made usable.
    QTest::mouseClick(Find(*window, "T_Option1(0)"), Qt::LeftButton, {}, QPoint(8, 8));
    QTest::mouseClick(Find(*window, "Oth_Op_Border(1)"), Qt::LeftButton, {}, QPoint(8, 8));

    int picks = 0;
    for (const Family& family : families) {
        for (int i = 0; i < std::max(family.count, 1); ++i) {
            auto name = [&](const char* base) {
                return family.count == 0 ? QString(base)
                                         : QStringLiteral("%1(%2)").arg(base).arg(i);
            };
            SCOPED_TRACE(name(family.swatch).toStdString());
            const QColor colour(10 + picks, 20, 30);
            const QString text = QString::asprintf("#%02X141E", 10 + picks);
            const StyleSettings before = ReadSettings(*window);
            Pick(name(family.swatch), colour, true);
            EXPECT_EQ(Find<QLineEdit>(*window, name(family.field))->text(), text);
            // Only that one field changed.
            Find<QLineEdit>(*window, name(family.field))->clear();
            EXPECT_TRUE(ReadSettings(*window) == before);
            ++picks;
        }
    }
    EXPECT_EQ(picks, 24);
}

TEST_F(CommandsTest, EveryExitPathAsksTheProgramToEndWithoutAQuestion) {
    const std::pair<const char*, std::function<void()>> paths[] = {
        {"Cmd_End", [&] { Click("Cmd_End"); }},
        {"IDMExit", [&] { Trigger("IDMExit"); }},
        {"close", [&] { window->close(); }},
    };
    for (const auto& [path, exit] : paths) {
        SCOPED_TRACE(path);
        window->show();
        QSignalSpy exits(window.get(), &MainWindow::exitRequested);
        test::ModalWatch watch;
        exit();
        QTest::qWait(350);
        EXPECT_EQ(exits.count(), 1);
        EXPECT_FALSE(watch.appeared());
    }
    EXPECT_FALSE(window->isVisible());  // the close was accepted
}

TEST(StartPageTest, ViewShowsTheLastPageAndNothingIsWrittenAtStart) {
    QFile::remove(PagePath());
    {
        // No page yet: an empty page, not an error page, and no file made.
        MainWindow window;
        auto& view = test::WebView(window);
        window.show();
        QTest::qWait(500);
        EXPECT_NE(view.url(), QUrl::fromLocalFile(PagePath()));
        EXPECT_EQ(test::RunJavaScript(view, "document.body ? document.body.innerText : ''"), "");
        EXPECT_FALSE(QFile::exists(PagePath()));
    }
    const QByteArray page = "<html><body style='background: #00FF00'>last</body></html>";
    {
        QFile file(PagePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(page);
    }
    const QDateTime written = QFileInfo(PagePath()).lastModified();
    MainWindow window;
    auto& view = test::WebView(window);
    if (view.url() != QUrl::fromLocalFile(PagePath()) || view.page()->isLoading()) {
        test::WaitForLoad(view, [] {});
    }
    EXPECT_EQ(view.url(), QUrl::fromLocalFile(PagePath()));
    EXPECT_EQ(test::RunJavaScript(view, "document.body.innerText"), "last");
    EXPECT_EQ(ReadFile(PagePath()), page);
    EXPECT_EQ(QFileInfo(PagePath()).lastModified(), written);
    QFile::remove(PagePath());
}

// A FIFO in the page's place is not loaded at start: reading it would hold
// one of the engine's threads, and the program's exit, until a writer came.
TEST(StartPageTest, APageThatIsNoRegularFileIsNotLoaded) {
    QFile::remove(PagePath());
    const QByteArray fifo = QFile::encodeName(PagePath());
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    {
        MainWindow window;
        auto& view = test::WebView(window);
        window.show();
        QTest::qWait(500);
        EXPECT_NE(view.page()->requestedUrl(), QUrl::fromLocalFile(PagePath()));
        EXPECT_FALSE(view.page()->isLoading());
    }
    // A reader held by the FIFO gets its end, so that a failure here does
    // not also hang the test at exit.
    const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
    QFile::remove(PagePath());
}

}  // namespace
}  // namespace tavisko::ui
