// Marks on fields whose texts cannot be what they stand for: set and cleared
// as the user types, picks and chooses, and after 新規 and 開く; the frame,
// the tool tip and the accessible description; the list of warnings; and
// the block that stays as typed.
#include "ui/field_marks.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "settings/settings_writer.h"
#include "style/style_block.h"
#include "ui/main_window.h"
#include "ui/preview_window.h"
#include "window_test_support.h"

namespace tavisko::ui {
namespace {

using test::Find;

// The exact text a field carries when it cannot be read as a colour. Tool tip and description are
// compared to it whole, so the wording here must match the window's word for word.
const QString NotColour =
    "CSS の色として読めません（#FF8000、red、rgb(255, 128, 0) などの形で書きます）";
// The same, for a field that cannot be read as a number. It is used by the size, spacing and
// offset lists.
const QString NotNumber = "数値として読めません（12、1.5、-2 などの形で書きます）";

// The ratio is passed as text already rounded to two places, such as "1.00" for white on white, so
// a contrast mark is checked as a string, not as a number.
QString LowContrast(const QString& subject, const QString& ratio) {
    return subject + "と背景色のコントラスト比が " + ratio + ":1 です（4.5:1 以上を推奨）";
}

// Whether the field shows a mark, with what it says.
struct Shown {
    // Read from WarningProperty as a bool. A property that was never set reads as false, the same
    // as a cleared one.
    bool marked;
    QString toolTip;
    QString description;
    // True when the control has any style sheet at all. Its content is not checked.
    bool styled;

    // Defaulted equality compares all four members, so EXPECT_EQ fails when any one of them
    // differs.
    bool operator==(const Shown&) const = default;
};

// Found by googletest through argument-dependent lookup, so a failed comparison of Shown prints
// its fields readably.
void PrintTo(const Shown& s, std::ostream* out) {
    *out << (s.marked ? "marked" : "plain") << " tip=\"" << s.toolTip.toStdString()
         << "\" description=\"" << s.description.toStdString() << "\""
         << (s.styled ? " styled" : "");
}

// A marked field gives the same reason as tool tip and as accessible description and has a style
// sheet. For example, Mark(NotNumber) is {true, NotNumber, NotNumber, true}.
Shown Mark(const QString& why) {
    return {true, why, why, true};
}
// Clearing a mark must also empty the tip and description and drop the style sheet, not only reset
// the flag.
const Shown NoMark{false, {}, {}, false};

class FieldMarksTest : public ::testing::Test {
protected:
    // Each test gets its own window, shown and exposed before any keys or clicks are sent to it.
    void SetUp() override {
        window = std::make_unique<MainWindow>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    QWidget& Control(const QString& name) {
        QWidget* control = Find(*window, name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return *control;
    }

    // The line edit that takes the typing: the field, or the list's own.
    QLineEdit& Editor(const QString& name) {
        // For an editable list the typing goes to its line edit, so keys and selection are sent
        // there, not to the combo box.
        QWidget& control = Control(name);
        if (auto* list = qobject_cast<QComboBox*>(&control)) return *list->lineEdit();
        return *qobject_cast<QLineEdit*>(&control);
    }

    void Type(const QString& name, const QString& keys) { QTest::keyClicks(&Editor(name), keys); }

    // Typing over the selection leaves exactly text in the field. An empty text needs the Delete
    // key, since typing nothing would leave the old text in place.
    void Replace(const QString& name, const QString& text) {
        Editor(name).selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(&Editor(name), Qt::Key_Delete);
        } else {
            Type(name, text);
        }
    }

    Shown Look(const QString& name) {
        QWidget& control = Control(name);
        // The four parts of a mark are read together, so one comparison checks that they agree.
        const Shown shown{control.property(WarningProperty).toBool(), control.toolTip(),
                          control.accessibleDescription(), !control.styleSheet().isEmpty()};
        // A list's line edit, which holds the focus, says the same.
        if (auto* list = qobject_cast<QComboBox*>(&control)) {
            EXPECT_EQ(list->lineEdit()->accessibleDescription(), shown.description)
                << name.toStdString();
        }
        return shown;
    }

    std::unique_ptr<MainWindow> window;
};

TEST_F(FieldMarksTest, StartStateShowsNoMark) {
    EXPECT_TRUE(window->currentWarnings().isEmpty());
    // This covers every widget in the window, not only fields. isValid() being false means the
    // property was never set, which is stricter than a mark that was set and then cleared.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        SCOPED_TRACE(widget->objectName().toStdString());
        EXPECT_FALSE(widget->property(WarningProperty).isValid());
        EXPECT_TRUE(widget->styleSheet().isEmpty());
    }
}

TEST_F(FieldMarksTest, TypingMarksAFieldAndFixingItClearsTheMark) {
    struct Case {
        const char* field;
        const char* bad;
        const char* fix;  // typed after bad
        QString why;
    };
    // Each bad text plus its fix makes a valid one: "#12" plus "3" gives "#123", and "1." plus "5"
    // gives "1.5". An empty fix means the field is emptied, which shows that an empty field
    // carries no mark.
    const Case cases[] = {
        {"T_T_Color(0)", "#12", "3", NotColour},
        {"Bar_T_Color(7)", "rgb(1, 2, 3", ")", NotColour},
        {"BG_T_Color", "reds", "", NotColour},
        {"Oth_Cmb_LSpase1(0)", "1.", "5", NotNumber},
        {"Ta_Cmb_Width1(0)", "2px", "", NotNumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        QWidget& field = Control(c.field);
        // The place, accessible name and font are taken before typing; the mark must change none
        // of them.
        const QRect geometry = field.geometry();
        const QString name = field.accessibleName();
        // The window's font, whatever the mark does to the field's look.
        const QString font = field.font().toString();

        Type(c.field, c.bad);
        EXPECT_EQ(Look(c.field), Mark(c.why));
        EXPECT_EQ(field.geometry(), geometry);
        EXPECT_EQ(field.accessibleName(), name);
        EXPECT_EQ(field.font().toString(), font);

        // An empty fix string chooses the clearing branch.
        if (*c.fix != '\0') {
            Type(c.field, c.fix);
        } else {
            Replace(c.field, "");
        }
        EXPECT_EQ(Look(c.field), NoMark);
        EXPECT_EQ(field.geometry(), geometry);
        EXPECT_EQ(field.accessibleName(), name);
        EXPECT_EQ(field.font().toString(), font);
    }
    // Once all five fields are mended, the window lists no warnings.
    EXPECT_TRUE(window->currentWarnings().isEmpty());
}

TEST_F(FieldMarksTest, PickingFromAListClearsTheMark) {
    // The font size list is editable. Picking an item replaces its text and must clear the mark
    // just as typing a valid number would.
    auto& list = static_cast<QComboBox&>(Control("T_Cmb_FontSize1(0)"));
    Type("T_Cmb_FontSize1(0)", "big");
    EXPECT_EQ(Look("T_Cmb_FontSize1(0)"), Mark(NotNumber));
    list.setCurrentIndex(list.findText("12"));
    EXPECT_EQ(Look("T_Cmb_FontSize1(0)"), NoMark);
}

TEST_F(FieldMarksTest, LowContrastAgainstTheBackgroundTheTextStandsOn) {
    using Marks = std::map<QString, Shown>;
    struct Case {
        const char* name;
        std::vector<std::pair<QString, QString>> texts;  // typed, in order
        Marks expected;
        const char* option = nullptr;  // chosen before typing
    };
    const QString body = "文字色";
    const QString table = "テーブル内の文字色";
    // The cases trace which background a text colour is measured against. A link's own background
    // comes first, then the page's. For table text the cell background comes before the table's,
    // then the page's. "#777777" gives 4.47, just under the 4.5 in the warning, so it is marked.
    const Case cases[] = {
        {"white link on the white page",
         {{"L_T_Color(0)", "white"}},
         Marks{{"L_T_Color(0)", Mark(LowContrast(body, "1.00"))}}},
        {"the link's own background",
         {{"L_T_Color(0)", "white"}, {"L_T_BColor(0)", "navy"}},
         Marks{{"L_T_Color(0)", NoMark}}},
        {"a link falls back to the page background",
         {{"L_T_Color(3)", "white"}, {"BG_T_Color", "#EEEEEE"}, {"L_T_BColor(2)", "black"}},
         Marks{{"L_T_Color(3)", Mark(LowContrast(body, "1.16"))}}},
        {"grey body text on the page",
         {{"T_T_Color(0)", "#777777"}},
         Marks{{"T_T_Color(0)", Mark(LowContrast(body, "4.47"))}}},
        {"body text on the table background: both reasons in one tip",
         {{"T_T_Color(0)", "white"}, {"Ta_T_BColor(0)", "#EEEEEE"}},
         Marks{{"T_T_Color(0)",
                Mark(LowContrast(body, "1.00") + "\n" + LowContrast(table, "1.16"))}}},
        {"the cell background comes before the table's",
         {{"T_T_Color(0)", "black"}, {"Ta_T_BColor(0)", "#333333"}, {"Ta_T_BColor(1)", "white"}},
         Marks{{"T_T_Color(0)", NoMark}}},
        {"the table's own text falls back to the page background",
         {{"T_T_Color(1)", "white"}, {"BG_T_Color", "yellow"}},
         Marks{{"T_T_Color(1)", Mark(LowContrast(table, "1.07"))}, {"T_T_Color(0)", NoMark}},
         "T_Option1(0)"},
        {"a background that is no colour leaves the white page",
         {{"L_T_Color(1)", "white"}, {"L_T_BColor(1)", "blak"}},
         Marks{{"L_T_Color(1)", Mark(LowContrast(body, "1.00"))},
               {"L_T_BColor(1)", Mark(NotColour)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh settings between cases remove the fields and marks left by the case before.
        window->newSettings();
        if (c.option != nullptr) {
            auto* option = Find<QRadioButton>(*window, c.option);
            // The click lands 8 pixels in, halfway down the button, so it hits the button itself.
            QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier,
                              QPoint(8, option->height() / 2));
        }
        for (const auto& [field, text] : c.texts) Type(field, text);
        // Only the fields a case lists are checked; others may hold any mark.
        for (const auto& [field, shown] : c.expected) {
            SCOPED_TRACE(field.toStdString());
            EXPECT_EQ(Look(field), shown);
        }
    }
}

TEST_F(FieldMarksTest, ChoosingTheTextScopeMovesTheTableMark) {
    // The table's own colour counts only with separate settings; its field
    // takes typing only then.
    auto choose = [this](const char* name) {
        auto* option = Find<QRadioButton>(*window, name);
        QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, QPoint(8, option->height() / 2));
    };
    const Shown lowTable = Mark(LowContrast("テーブル内の文字色", "1.00"));
    choose("T_Option1(0)");
    Type("T_T_Color(1)", "white");
    Type("Ta_T_BColor(0)", "white");
    EXPECT_EQ(Look("T_T_Color(1)"), lowTable);
    // Choosing the other scope removes the mark, and choosing back restores it, with no retyping.
    // The mark follows the option, not only the typed text.
    choose("T_Option1(1)");
    EXPECT_EQ(Look("T_T_Color(1)"), NoMark);
    choose("T_Option1(0)");
    EXPECT_EQ(Look("T_T_Color(1)"), lowTable);
}

TEST_F(FieldMarksTest, WarningsListFollowsOpenTypingAndNew) {
    QSignalSpy changes(window.get(), &MainWindow::warningsChanged);
    QTemporaryDir folder;
    const QString path = folder.filePath("bad.tavisko");
    StyleSettings settings;
    settings.BG_T_Color = "blak";
    settings.L_T_Color[0] = "#FFFFEE";
    // "右" cannot be read as a number, so the offset field gets a mark.
    settings.Oth_Cmb_LinkZure1[2] = "右";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(FormatSettingsFile(settings).text));
    }

    ASSERT_TRUE(window->openSettingsFile(path));
    // The order is background, offset, then link colour. WarningTexts gives the same list from the
    // settings alone, without a window.
    const QStringList expected = {
        "背景色：" + NotColour,
        "リンクのずれ（右）：" + NotNumber,
        "未訪問リンクの文字色：" + LowContrast("文字色", "1.01"),
    };
    EXPECT_EQ(window->currentWarnings(), expected);
    EXPECT_EQ(WarningTexts(settings), expected);
    // Once for the whole file, not once for every field written.
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.last().at(0).toStringList(), expected);
    EXPECT_EQ(Look("BG_T_Color"), Mark(NotColour));

    // Another text with the same reasons does not announce the same list again.
    changes.clear();
    // "blak" plus "k" is still no colour. The reasons are unchanged, so no signal is sent.
    Type("BG_T_Color", "k");
    EXPECT_TRUE(changes.isEmpty());

    // New settings clear every mark and announce the empty list once.
    window->newSettings();
    EXPECT_TRUE(window->currentWarnings().isEmpty());
    ASSERT_EQ(changes.size(), 1);
    EXPECT_TRUE(changes.last().at(0).toStringList().isEmpty());
    for (const char* field : {"BG_T_Color", "L_T_Color(0)", "Oth_Cmb_LinkZure1(2)"}) {
        SCOPED_TRACE(field);
        EXPECT_EQ(Look(field), NoMark);
    }
}

TEST_F(FieldMarksTest, PreviewWindowListsTheWarnings) {
    auto items = [](const QListWidget& list) {
        QStringList texts;
        for (int i = 0; i < list.count(); ++i) texts << list.item(i)->text();
        return texts;
    };
    // Those found before the window opens, then those that follow.
    Type("BG_T_Color", "blak");
    // The preview window is opened from its action. Its list starts with the warnings found so far
    // and then follows later typing and new settings as they happen.
    window->findChild<QAction*>("IDMPreviewWindow")->trigger();
    ASSERT_NE(window->previewWindow(), nullptr);
    const auto& list = *Find<QListWidget>(*test::PreviewOf(*window), "PreviewWindow_Warnings");
    EXPECT_EQ(items(list), QStringList{"背景色：" + NotColour});

    Type("L_T_Color(2)", "#FFFFEE");
    EXPECT_EQ(items(list), (QStringList{"背景色：" + NotColour,
                                        "訪問中リンクの文字色：" + LowContrast("文字色", "1.01")}));
    window->newSettings();
    EXPECT_EQ(items(list), QStringList{});
}

TEST_F(FieldMarksTest, MarkedTextsReachTheBlockAsTyped) {
    Type("BG_T_Color", "blak");
    Type("T_T_Color(0)", "#FFFFFF");
    // The trailing space is kept in the text and in the block.
    Type("T_Cmb_FontSize1(0)", "5 ");
    ASSERT_EQ(window->currentWarnings().size(), 3);

    StyleSettings expected;
    expected.BG_T_Color = "blak";
    expected.T_T_Color[0] = "#FFFFFF";
    expected.T_Cmb_FontSize1[0] = "5 ";
    window->showSourceBlock(LayoutMode::Expanded);
    const QString block =
        QString::fromStdString(BuildStyleBlock(expected, LayoutMode::Expanded, false));
    // Any CRLF in the built block becomes LF before comparing, as the source editor holds it. The
    // marked texts appear exactly as typed.
    EXPECT_EQ(Find<QPlainTextEdit>(*window, "T_Source")->toPlainText(),
              QString(block).replace("\r\n", "\n"));
}

}  // namespace
}  // namespace tavisko::ui
