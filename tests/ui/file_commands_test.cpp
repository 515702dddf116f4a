// The window's file commands: settings files opened, saved and refused, the
// CSS export, the copy of the source, the recovery file written as the
// program ends, the file named at start and the window title.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <map>
#include <memory>

#include "settings/settings_file.h"
#include "style/css_file.h"
#include "style/style_block.h"
#include "tests/support/file_size_limit.h"
#include "ui/colour_swatch.h"
#include "ui/main_window.h"
#include "ui/recovery_file.h"
#include "ui/settings_controls.h"
#include "window_test_support.h"

namespace tavisko::ui {
namespace {

using test::Find;
using test::ReadFile;

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Chooses path in a file dialog as a user does: the folder, then the name
// typed into the name box, then 保存 or 開く. (selectFile() leaves the name
// box alone once it has the focus, which it may or may not have yet.) A
// dialog that stays open fails the test and is closed, never left waiting.
void ChooseFile(QFileDialog& dialog, const QString& path) {
    const QFileInfo file(path);
    dialog.setDirectory(file.absolutePath());
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(file.fileName());
    static_cast<QDialog&>(dialog).accept();
    if (dialog.isVisible()) {
        ADD_FAILURE() << "the file dialog did not take " << path.toStdString();
        dialog.reject();
    }
}

StyleSettings ParseFile(const QString& path) {
    const QByteArray bytes = ReadFile(path);
    const SettingsFileResult result = ParseSettingsFile(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    EXPECT_TRUE(result.ok()) << result.errorLine << ": " << result.error;
    return result.settings;
}

class FileCommandsTest : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The recovery file goes under this test's own folder.
        qputenv("XDG_STATE_HOME", dir.filePath("state").toLocal8Bit());
        OpenWindow();
    }

    void OpenWindow() {
        window = std::make_unique<MainWindow>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Shortcuts reach only the active window.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QString Path(const char* name) const { return dir.filePath(name); }
    QString RecoveryPath() const { return dir.filePath("state/tavisko/recovery.tavisko"); }

    template <typename T>
    T& Control(const char* name) {
        auto* control = Find<T>(*window, name);
        EXPECT_NE(control, nullptr) << name;
        return *control;
    }

    void Trigger(const char* action) { window->findChild<QAction*>(action)->trigger(); }

    // Settings changed as a user would, each change running its rule: the
    // options are clicked and the image text typed.
    void ChangeSettings() {
        Control<QRadioButton>("T_Option1(0)").click();
        Control<QComboBox>("T_Cmb_Font(1)").setEditText("MS UI Gothic");
        Control<QCheckBox>("T_Check_Bold(1)").click();
        Control<QLineEdit>("L_T_Color(2)").setText("#FF0000");
        Control<QComboBox>("Ta_Cmb_Width1(0)").setEditText("2 ");
        QTest::keyClicks(&Control<QLineEdit>("BG_T_Image"), "a=b.png");
        Control<QRadioButton>("BG_Op_ImgSet1(3)").click();
        Control<QRadioButton>("BG_Op_ImgSet2Side(2)").click();
        Control<QRadioButton>("Oth_Op_Border(1)").click();
        Control<QComboBox>("Oth_Cmb_Mouse(0)").setEditText("ポインタ");
    }

    // Every named control's enabled state, and the caption the text scope
    // rule sets.
    std::map<QString, bool> EnabledStates() {
        // The web view is made after the first paint; states taken before
        // and after it compare the same controls.
        window->browser();
        std::map<QString, bool> states;
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (!widget->objectName().isEmpty()) states[widget->objectName()] = widget->isEnabled();
        }
        states["caption " + Control<QGroupBox>("Frame_T_Body").title()] = true;
        return states;
    }

    // Runs the next command that shows a message box and returns its text.
    QString MessageOf(const std::function<void()>& command) {
        QString text;
        test::OnNextModal([&text](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            ASSERT_NE(box, nullptr);
            text = box->text();
            box->accept();
        });
        command();
        return text;
    }

    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
};

TEST_F(FileCommandsTest, SaveNewAndOpenCarrySettingsRulesAndTitle) {
    const std::map<QString, bool> startStates = EnabledStates();
    const QColor startSwatch = Control<ColourSwatch>("BG_Lbl_ColorSelect").colour();
    EXPECT_EQ(window->windowTitle(), "Tavisko");

    ChangeSettings();
    const StyleSettings changed = ReadSettings(*window);
    const std::map<QString, bool> changedStates = EnabledStates();
    ASSERT_NE(changedStates, startStates);

    const QString file = Path("sample.tavisko");
    ASSERT_TRUE(window->saveSettingsFile(file));
    EXPECT_EQ(window->windowTitle(), "sample.tavisko - Tavisko");
    EXPECT_TRUE(ReadFile(file).startsWith('#'));
    EXPECT_TRUE(ParseFile(file) == changed);

    // 新規 takes back values, enabled states, caption and swatch colours;
    // the source text stays.
    Control<ColourSwatch>("BG_Lbl_ColorSelect").setColour(QColor(255, 0, 0));
    Control<QPlainTextEdit>("T_Source").setPlainText("kept");
    window->newSettings();
    EXPECT_TRUE(ReadSettings(*window) == StyleSettings{});
    EXPECT_EQ(EnabledStates(), startStates);
    EXPECT_EQ(Control<QGroupBox>("Frame_T_Body").title(), "本文＆テーブル内");
    EXPECT_EQ(Control<ColourSwatch>("BG_Lbl_ColorSelect").colour(), startSwatch);
    EXPECT_EQ(Control<QPlainTextEdit>("T_Source").toPlainText(), "kept");
    EXPECT_EQ(window->windowTitle(), "Tavisko");

    // Opening gives the same values and the states the clicks gave; the
    // swatches, which show colours picked for the former settings, go back
    // to their start colour.
    Control<ColourSwatch>("BG_Lbl_ColorSelect").setColour(QColor(255, 0, 0));
    ASSERT_TRUE(window->openSettingsFile(file));
    EXPECT_EQ(Control<ColourSwatch>("BG_Lbl_ColorSelect").colour(), startSwatch);
    EXPECT_TRUE(ReadSettings(*window) == changed);
    EXPECT_EQ(EnabledStates(), changedStates);
    EXPECT_EQ(window->windowTitle(), "sample.tavisko - Tavisko");
    EXPECT_EQ(window->document().path(), file);
}

TEST_F(FileCommandsTest, FileThatCannotBeUsedChangesNothingAndSaysWhereAndWhy) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.tavisko"));
    WriteBytes(Path("bad-line.tavisko"), "# settings\nBG_T_Color=#FFFFFF\nNope=1\n");
    WriteBytes(Path("bad-bytes.tavisko"), "BG_T_Color=\xff\n");
    // Sparse: one byte past the window's limit without the disk space.
    QFile huge(Path("huge.tavisko"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(16 * 1024 * 1024 + 1));
    huge.close();
    WriteBytes(Path("bad-option.tavisko"), "\n\nT_Option1=7\n");
    WriteBytes(Path("bad-index.tavisko"), "L_T_Color[4]=red\n");
    // A '%' in the file's name stays as it is among the message's other parts.
    WriteBytes(Path("a%1%2.tavisko"), "T_Check_Bold[0]=yes\n");
    WriteBytes(Path("long.tavisko"), QByteArray(100000, 'x') + "=1\n");
    WriteBytes(Path("controls.tavisko"), QByteArray("T_Option1=\x1B[2J\0\n", 16));
    WriteBytes(Path("delete.tavisko"), "T_Option1=1\x7F\n");
    WriteBytes(Path("no-equals.tavisko"), "# settings\nBG_T_Color\n");
    WriteBytes(Path("no-index.tavisko"), "L_T_Color=red\n");
    WriteBytes(Path("extra-index.tavisko"), "BG_T_Color[0]=red\n");
    WriteBytes(Path("index-text.tavisko"), "L_T_Color[x]=red\n");
    // Sparse: exactly the limit, which the window still reads; its one line
    // of NUL bytes is no setting.
    QFile atLimit(Path("at-limit.tavisko"));
    ASSERT_TRUE(atLimit.open(QIODevice::WriteOnly));
    ASSERT_TRUE(atLimit.resize(16 * 1024 * 1024));
    atLimit.close();
    struct Case {
        const char* file;
        QStringList said;
    };
    const Case cases[] = {
        {"missing.tavisko", {"missing.tavisko", "読み込めません", "No such file"}},
        {"folder.tavisko", {"folder.tavisko", "通常のファイルではありません"}},
        {"bad-line.tavisko", {"bad-line.tavisko", "3 行目", "「Nope」という設定項目はありません"}},
        {"bad-bytes.tavisko", {"bad-bytes.tavisko", "1 行目", "UTF-8 のテキストではありません"}},
        {"bad-option.tavisko",
         {"3 行目", "「T_Option1」の値「7」は選択肢の番号ではありません（0～1）"}},
        {"bad-index.tavisko", {"「L_T_Color[4]」の番号が範囲外です（L_T_Color[0]～L_T_Color[3]）"}},
        {"a%1%2.tavisko",
         {"「" + Path("a%1%2.tavisko") + "」の 1 行目",
          "「T_Check_Bold[0]」の値「yes」はチェックの値ではありません"}},
        {"long.tavisko", {"「" + QString(60, 'x') + "…」という設定項目はありません"}},
        {"controls.tavisko", {"「T_Option1」の値「\\x1B[2J\\x00」は選択肢の番号ではありません"}},
        {"huge.tavisko", {"huge.tavisko", "16 MiB を超えています"}},
        {"delete.tavisko", {"「T_Option1」の値「1\\x7F」は選択肢の番号ではありません"}},
        {"no-equals.tavisko", {"2 行目", "「名前=値」または「名前[番号]=値」の形ではありません"}},
        {"no-index.tavisko", {"「L_T_Color」には番号が要ります（L_T_Color[0]～L_T_Color[3]）"}},
        {"extra-index.tavisko", {"「BG_T_Color」には番号を付けません"}},
        {"index-text.tavisko", {"「L_T_Color[x]」の番号が正しくありません"}},
        {"at-limit.tavisko", {"at-limit.tavisko", "1 行目", "の形ではありません"}},
    };
    ASSERT_TRUE(window->saveSettingsFile(Path("kept.tavisko")));
    Control<QLineEdit>("BG_T_Color").setText("#123456");
    Control<ColourSwatch>("BG_Lbl_ColorSelect").setColour(QColor(0x12, 0x34, 0x56));
    const StyleSettings before = ReadSettings(*window);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString message =
            MessageOf([&] { EXPECT_FALSE(window->openSettingsFile(Path(c.file))); });
        for (const QString& part : c.said) {
            EXPECT_TRUE(message.contains(part)) << message.toStdString();
        }
        EXPECT_LT(message.size(), 400);
        EXPECT_TRUE(ReadSettings(*window) == before);
        EXPECT_EQ(Control<ColourSwatch>("BG_Lbl_ColorSelect").colour(), QColor(0x12, 0x34, 0x56));
        EXPECT_EQ(window->windowTitle(), "kept.tavisko - Tavisko");
    }
}

TEST_F(FileCommandsTest, FailedSaveLeavesTheFormerFileWhole) {
    const QString file = Path("former.tavisko");
    ASSERT_TRUE(window->saveSettingsFile(file));
    const QByteArray former = ReadFile(file);
    ChangeSettings();

    {
        // A disk that fills up part way through the new file.
        tavisko::testing::FileSizeLimit limit(16);
        ASSERT_TRUE(limit.active());
        const QString message = MessageOf([&] { EXPECT_FALSE(window->saveSettingsFile(file)); });
        EXPECT_TRUE(message.contains("former.tavisko")) << message.toStdString();
        EXPECT_TRUE(message.contains("保存できません")) << message.toStdString();
        EXPECT_TRUE(message.contains("（")) << "no system reason: " << message.toStdString();
    }
    EXPECT_EQ(ReadFile(file), former);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"former.tavisko"});

    // A file in the way of the folder: nothing can be written there.
    WriteBytes(Path("plain"), "x");
    const QString message =
        MessageOf([&] { EXPECT_FALSE(window->saveSettingsFile(Path("plain/inside.tavisko"))); });
    EXPECT_TRUE(message.contains("inside.tavisko")) << message.toStdString();

    // A line break, which the file cannot hold, refuses the whole record.
    Control<QLineEdit>("T_T_Color(0)").setText("#FF\n0000");
    const QString refused = MessageOf([&] { EXPECT_FALSE(window->saveSettingsFile(file)); });
    EXPECT_TRUE(refused.contains("「T_T_Color[0]」のテキストに改行があります"))
        << refused.toStdString();
    EXPECT_EQ(ReadFile(file), former);

    // The failures left the file named in the title as it was.
    EXPECT_EQ(window->windowTitle(), "former.tavisko - Tavisko");
}

TEST_F(FileCommandsTest, ExportWritesThePlainCss) {
    ChangeSettings();
    const QString file = Path("page.css");
    ASSERT_TRUE(window->exportCss(file));
    const QByteArray css = ReadFile(file);
    EXPECT_TRUE(css.startsWith("@charset \"UTF-8\";\r\n")) << css.left(40).toStdString();
    EXPECT_EQ(css.toStdString(), BuildCssFile(ReadSettings(*window)));
    // Exporting names no settings file.
    EXPECT_EQ(window->windowTitle(), "Tavisko");

    WriteBytes(Path("plain"), "x");
    const QString message =
        MessageOf([&] { EXPECT_FALSE(window->exportCss(Path("plain/page.css"))); });
    EXPECT_TRUE(message.contains("page.css")) << message.toStdString();
}

TEST_F(FileCommandsTest, CopyTakesTheLayoutOfTheLastSourceQuestion) {
    QClipboard& clipboard = *QGuiApplication::clipboard();
    clipboard.clear();
    // No Source command yet: the copy asks the Source question itself.
    QString asked;
    test::OnNextModal([&asked](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        ASSERT_NE(box, nullptr);
        asked = box->windowTitle() + "/" + box->text();
        box->button(QMessageBox::No)->click();
    });
    Trigger("IDMCopySource");
    EXPECT_EQ(asked, "改行の確認/各属性ごとに改行を入れますか？");
    EXPECT_EQ(clipboard.text(), test::SourceText(StyleSettings{}, LayoutMode::Compact));

    // The answer holds for the next copy, which takes the settings as they
    // are now.
    ChangeSettings();
    {
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // A short watch, long over before the next question comes.
        test::ModalWatch watch(100);
        QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::qWait(500);
        EXPECT_FALSE(watch.appeared());
    }
    EXPECT_EQ(clipboard.text(), test::SourceText(ReadSettings(*window), LayoutMode::Compact));

    // A Source command answered Yes switches the copy to the expanded layout.
    test::OnNextModal([](QWidget& modal) {
        qobject_cast<QMessageBox*>(&modal)->button(QMessageBox::Yes)->click();
    });
    window->runSourceCommand();
    window->copySource();
    EXPECT_EQ(clipboard.text(), test::SourceText(ReadSettings(*window), LayoutMode::Expanded));

    // Ctrl+A and Ctrl+C in the source box still copy what the box holds.
    auto& source = Control<QPlainTextEdit>("T_Source");
    source.setPlainText("edited\nby hand");
    source.setFocus();
    QTest::keyClick(&source, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&source, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard.text(), "edited\nby hand");
}

TEST_F(FileCommandsTest, MenuEntriesAskForTheFileThenRunTheCommand) {
    // Answers the next file dialog with a path, or cancels it.
    const auto answer = [](const QString& path, QString* suggested = nullptr) {
        test::OnNextModal([path, suggested](QWidget& modal) {
            auto* dialog = qobject_cast<QFileDialog*>(&modal);
            ASSERT_NE(dialog, nullptr);
            if (suggested != nullptr) *suggested = dialog->selectedFiles().value(0);
            if (path.isEmpty()) {
                dialog->reject();
                return;
            }
            ChooseFile(*dialog, path);
        });
    };
    ChangeSettings();
    const StyleSettings changed = ReadSettings(*window);

    // 上書き保存 without a file asks like 名前を付けて保存; a cancel writes nothing.
    answer({});
    Trigger("IDMSave");
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    // A name without its suffix gets .tavisko.
    answer(Path("menu"));
    Trigger("IDMSaveAs");
    EXPECT_TRUE(ParseFile(Path("menu.tavisko")) == changed);
    EXPECT_EQ(window->windowTitle(), "menu.tavisko - Tavisko");

    // With a file, 上書き保存 asks nothing.
    Control<QLineEdit>("BG_T_Color").setText("#00FF00");
    {
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        test::ModalWatch watch(100);
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
        QTest::qWait(500);
        EXPECT_FALSE(watch.appeared());
    }
    EXPECT_EQ(ParseFile(Path("menu.tavisko")).BG_T_Color, "#00FF00");

    // The export suggests the settings file's name with .css.
    QString suggested;
    answer(Path("menu.css"), &suggested);
    Trigger("IDMExportCss");
    EXPECT_EQ(suggested, Path("menu.css"));
    EXPECT_TRUE(ReadFile(Path("menu.css")).startsWith("@charset"));

    Trigger("IDMNew");
    answer(Path("menu.tavisko"));
    Trigger("IDMOpen");
    EXPECT_EQ(ReadSettings(*window).BG_T_Color, "#00FF00");
    EXPECT_EQ(window->windowTitle(), "menu.tavisko - Tavisko");
}

TEST_F(FileCommandsTest, RecoveryFileKeepsOnlySettingsThatWouldBeLost) {
    struct Case {
        const char* name;
        std::function<void(FileCommandsTest&)> steps;
        bool written;
    };
    const Case cases[] = {
        {"start state", [](FileCommandsTest&) {}, false},
        {"changed", [](FileCommandsTest& t) { t.ChangeSettings(); }, true},
        {"changed, then 新規",
         [](FileCommandsTest& t) {
             t.ChangeSettings();
             t.window->newSettings();
         },
         false},
        {"changed and saved",
         [](FileCommandsTest& t) {
             t.ChangeSettings();
             t.window->saveSettingsFile(t.Path("saved.tavisko"));
         },
         false},
        {"saved, then changed",
         [](FileCommandsTest& t) {
             t.ChangeSettings();
             t.window->saveSettingsFile(t.Path("saved.tavisko"));
             t.Control<QLineEdit>("BG_T_Color").setText("#0000FF");
         },
         true},
        {"opened", [](FileCommandsTest& t) { t.window->openSettingsFile(t.Path("saved.tavisko")); },
         false},
    };
    // Each way of ending the program.
    const std::pair<const char*, std::function<void(FileCommandsTest&)>> exits[] = {
        {"Cmd_End",
         [](FileCommandsTest& t) {
             QTest::mouseClick(&t.Control<QWidget>("Cmd_End"), Qt::LeftButton);
         }},
        {"IDMExit", [](FileCommandsTest& t) { t.Trigger("IDMExit"); }},
        {"close box", [](FileCommandsTest& t) { t.window->close(); }},
    };
    for (const Case& c : cases) {
        for (const auto& [exitName, exit] : exits) {
            SCOPED_TRACE(std::string(c.name) + " / " + exitName);
            QFile::remove(RecoveryPath());
            OpenWindow();
            c.steps(*this);
            const StyleSettings atEnd = ReadSettings(*window);
            test::ModalWatch watch;
            exit(*this);
            QTest::qWait(350);
            EXPECT_FALSE(watch.appeared());
            ASSERT_EQ(QFileInfo::exists(RecoveryPath()), c.written);
            if (c.written) {
                EXPECT_TRUE(ParseFile(RecoveryPath()) == atEnd);
            }
        }
    }
    // The folder is the user's alone.
    struct stat folder {};
    ASSERT_EQ(stat(QFile::encodeName(dir.filePath("state/tavisko")).constData(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
}

TEST_F(FileCommandsTest, RecoveryFileIsOpenedOnlyOnRequestAndGoesOnceKept) {
    auto* entry = window->findChild<QAction*>("IDMOpenRecovery");
    EXPECT_FALSE(entry->isEnabled());

    ChangeSettings();
    const StyleSettings lost = ReadSettings(*window);
    Trigger("IDMExit");
    ASSERT_TRUE(QFileInfo::exists(RecoveryPath()));
    // The open menu looks again.
    emit window->findChild<QMenu*>("IDMFile")->aboutToShow();
    EXPECT_TRUE(entry->isEnabled());

    // A new run starts as always, with the entry offered.
    OpenWindow();
    entry = window->findChild<QAction*>("IDMOpenRecovery");
    EXPECT_TRUE(ReadSettings(*window) == StyleSettings{});
    EXPECT_TRUE(entry->isEnabled());

    // Ending a run that did nothing keeps the recovery file for later.
    Trigger("IDMExit");
    EXPECT_TRUE(ParseFile(RecoveryPath()) == lost);

    // Opened, it names no file; ended unchanged, it stays as it was.
    OpenWindow();
    Trigger("IDMOpenRecovery");
    EXPECT_TRUE(ReadSettings(*window) == lost);
    EXPECT_EQ(window->windowTitle(), "Tavisko");
    Trigger("IDMExit");
    EXPECT_TRUE(ParseFile(RecoveryPath()) == lost);

    // Opened and saved into a file of the user's, it has served and goes.
    OpenWindow();
    window->openRecoveryFile();
    ASSERT_TRUE(window->saveSettingsFile(Path("kept.tavisko")));
    Trigger("IDMExit");
    EXPECT_FALSE(QFileInfo::exists(RecoveryPath()));
    OpenWindow();
    EXPECT_FALSE(window->findChild<QAction*>("IDMOpenRecovery")->isEnabled());
}

// The recovery file can change under the entry: another run may remove it or
// leave it unreadable after the menu was opened. Opening it then says why,
// like 開く, and leaves the settings and the file named in the title alone.
TEST_F(FileCommandsTest, RecoveryFileThatCannotBeOpenedIsReportedAndChangesNothing) {
    struct Case {
        const char* what;
        QByteArray content;  // empty: no recovery file at all
        QStringList said;
    };
    const Case cases[] = {
        {"removed", {}, {"recovery.tavisko", "読み込めません"}},
        {"broken",
         "BG_T_Color=#ABCDEF\nT_Option1=7\n",
         {"recovery.tavisko", "2 行目", "「T_Option1」の値「7」は選択肢の番号ではありません"}},
    };
    ASSERT_TRUE(window->saveSettingsFile(Path("kept.tavisko")));
    Control<QLineEdit>("BG_T_Color").setText("#123456");
    Control<ColourSwatch>("BG_Lbl_ColorSelect").setColour(QColor(0x12, 0x34, 0x56));
    const StyleSettings before = ReadSettings(*window);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A good file when the menu opens, which offers the entry.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(RecoveryPath()).path()));
        WriteBytes(RecoveryPath(), "BG_T_Color=#ABCDEF\n");
        emit window->findChild<QMenu*>("IDMFile")->aboutToShow();
        ASSERT_TRUE(window->findChild<QAction*>("IDMOpenRecovery")->isEnabled());
        if (c.content.isEmpty()) {
            ASSERT_TRUE(QFile::remove(RecoveryPath()));
        } else {
            WriteBytes(RecoveryPath(), c.content);
        }
        const QString message = MessageOf([&] { Trigger("IDMOpenRecovery"); });
        for (const QString& part : c.said) {
            EXPECT_TRUE(message.contains(part)) << message.toStdString();
        }
        EXPECT_TRUE(ReadSettings(*window) == before);
        EXPECT_EQ(window->windowTitle(), "kept.tavisko - Tavisko");
    }
}

TEST(RecoveryPathTest, FollowsAnAbsoluteStateFolderElseTheHomeFolder) {
    const QByteArray home = qgetenv("HOME");
    const QByteArray state = qgetenv("XDG_STATE_HOME");
    qputenv("HOME", "/home/someone");
    const std::pair<const char*, const char*> cases[] = {
        {"/var/state", "/var/state/tavisko/recovery.tavisko"},
        {"/var/state/", "/var/state/tavisko/recovery.tavisko"},
        {"", "/home/someone/.local/state/tavisko/recovery.tavisko"},
        {"relative/state", "/home/someone/.local/state/tavisko/recovery.tavisko"},
    };
    for (const auto& [value, path] : cases) {
        qputenv("XDG_STATE_HOME", value);
        EXPECT_EQ(RecoveryFilePath(), path) << value;
    }
    qunsetenv("XDG_STATE_HOME");
    EXPECT_EQ(RecoveryFilePath(), "/home/someone/.local/state/tavisko/recovery.tavisko");
    qputenv("HOME", home);
    qputenv("XDG_STATE_HOME", state);
}

TEST_F(FileCommandsTest, FileNamedAtStartOpensOrIsReportedOnceTheWindowIsUp) {
    WriteBytes(Path("start.tavisko"), "BG_T_Color=#ABCDEF\nT_Option1=0\n");
    WriteBytes(Path("broken.tavisko"), "BG_T_Color=#ABCDEF\nT_Option1=7\n");

    window = std::make_unique<MainWindow>();
    window->openFileAtStart(Path("start.tavisko"));
    window->show();
    EXPECT_EQ(ReadSettings(*window).BG_T_Color, "#ABCDEF");
    EXPECT_TRUE(Control<QWidget>("Frame_T_Table").isEnabled());
    EXPECT_EQ(window->windowTitle(), "start.tavisko - Tavisko");

    // The problem waits for the event loop; the window keeps its start state.
    window = std::make_unique<MainWindow>();
    const std::map<QString, bool> startStates = EnabledStates();
    QString message;
    test::OnNextModal([&message](QWidget& modal) {
        message = qobject_cast<QMessageBox*>(&modal)->text();
        qobject_cast<QMessageBox*>(&modal)->accept();
    });
    window->openFileAtStart(Path("broken.tavisko"));
    EXPECT_TRUE(message.isEmpty());
    window->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !message.isEmpty(); }, 5000));
    EXPECT_TRUE(message.contains("broken.tavisko")) << message.toStdString();
    EXPECT_TRUE(message.contains("2 行目")) << message.toStdString();
    EXPECT_TRUE(ReadSettings(*window) == StyleSettings{});
    EXPECT_EQ(EnabledStates(), startStates);
    EXPECT_EQ(window->windowTitle(), "Tavisko");
}

}  // namespace
}  // namespace tavisko::ui
