// The window by keyboard and wheel: long pasted texts, Tab out of the source
// box, the colour swatches in the Tab order and opened by key, and the wheel
// over lists that do not have the focus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QWheelEvent>
#include <functional>

#include "ui/colour_swatch.h"
#include "ui/main_window.h"
#include "ui/settings_controls.h"
#include "ui/tab_container.h"
#include "window_test_support.h"

namespace tavisko::ui {
namespace {

using test::Find;

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // The web view comes right after the window's first paint.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Find(window, "WebBrowser1") != nullptr; }));
    }

    // Presses a key on whatever has the focus.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key, modifiers);
    }

    // The object name of the control with the focus; an editable list's
    // inner line edit counts as the list.
    QString FocusName() {
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr) return {};
        if (auto* list = qobject_cast<QComboBox*>(focus->parentWidget())) return list->objectName();
        return focus->objectName();
    }

    // Whether the window is the active one again after a modal dialog; the
    // offscreen platform may leave the hidden dialog active for a while.
    bool Reactivate() {
        window.activateWindow();
        return QTest::qWaitFor([this] { return QApplication::activeWindow() == &window; });
    }

    QPlainTextEdit& Source() { return *Find<QPlainTextEdit>(window, "T_Source"); }

    MainWindow window;
};

// A long text whose every part differs, so that a cut anywhere shows.
QString LongText(int length) {
    QString text = QStringLiteral("data:image/png;base64,");
    for (int i = 0; text.size() < length; ++i) text += QString::number(i % 10);
    text.truncate(length - 1);
    return text + u'Z';
}

TEST_F(KeyboardTest, LongPastedTextsReachTheBlockWhole) {
    const QString text = LongText(100000);
    struct Field {
        const char* name;
        int tab;
        std::function<std::string(const StyleSettings&)> read;
        bool paste;  // by Ctrl+V from the clipboard, or by an insert
    };
    const Field fields[] = {
        {"BG_T_Image", 3, [](const StyleSettings& s) { return s.BG_T_Image; }, true},
        {"T_Cmb_Font(0)", 0, [](const StyleSettings& s) { return s.T_Cmb_Font[0]; }, true},
        {"Oth_Cmb_LinkZure1(3)", 5, [](const StyleSettings& s) { return s.Oth_Cmb_LinkZure1[3]; },
         false},
        {"L_T_Color(2)", 1, [](const StyleSettings& s) { return s.L_T_Color[2]; }, false},
    };
    QApplication::clipboard()->setText(text);
    for (const Field& field : fields) {
        SCOPED_TRACE(field.name);
        window.tabs()->setCurrentIndex(field.tab);
        QWidget* control = Find(window, field.name);
        ASSERT_NE(control, nullptr);
        auto* box = qobject_cast<QLineEdit*>(control);
        if (box == nullptr) box = qobject_cast<QComboBox*>(control)->lineEdit();
        box->setFocus();
        if (field.paste) {
            Press(Qt::Key_V, Qt::ControlModifier);
        } else {
            box->insert(text);
        }
        EXPECT_EQ(QString::fromStdString(field.read(ReadSettings(window))), text);
    }
    window.showSourceBlock(LayoutMode::Compact);
    const QString block = Source().toPlainText();
    EXPECT_TRUE(block.contains("background-image : url(" + text + "); "));
    EXPECT_EQ(block.count(text), 4);
}

TEST_F(KeyboardTest, TabAndShiftTabLeaveTheSourceBoxWithItsTextUnchanged) {
    window.showSourceBlock(LayoutMode::Expanded);
    const QString block = Source().toPlainText();
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Tab, Qt::NoModifier},
        {Qt::Key_Backtab, Qt::ShiftModifier},
    };
    for (const auto& [key, modifiers] : keys) {
        SCOPED_TRACE(key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
        Source().setFocus();
        ASSERT_TRUE(Source().hasFocus());
        Press(Qt::Key_A, Qt::ControlModifier);  // all selected: a typed tab would replace it
        Press(key, modifiers);
        EXPECT_FALSE(Source().hasFocus());
        EXPECT_EQ(Source().toPlainText(), block);
    }
    Source().setFocus();
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), "Web_Cmd_View");
}

TEST_F(KeyboardTest, TabReachesEachSwatchRightAfterItsField) {
    struct Walk {
        int tab;
        const char* first;
        QStringList next;
    };
    const Walk walks[] = {
        {1,
         "L_T_Color(0)",
         {"L_Lbl_ColorSelect(0)", "L_Check_Bold(0)", "L_Check_Italic(0)", "L_Check_OverLine(0)",
          "L_Check_UnderLine(0)", "L_Check_CenterLine(0)", "L_T_BColor(0)", "L_Lbl_BColorSelect(0)",
          "L_T_Color(1)", "L_Lbl_ColorSelect(1)", "L_Check_Bold(1)"}},
        {2,
         "Ta_T_Color(1)",
         {"Ta_Lbl_ColorSelect(1)", "Ta_Cmb_Width1(1)", "Ta_Cmb_Width2(1)", "Ta_Cmb_Style(1)",
          "Ta_Cmb_Padding1(1)", "Ta_Cmb_Padding2(1)", "Ta_T_BColor(1)", "Ta_Lbl_BColorSelect(1)",
          "Web_Cmd_View"}},
        // The table text swatch starts disabled and is passed over.
        {0,
         "T_T_Color(0)",
         {"T_Lbl_ColorSelect(0)", "T_Check_Bold(0)", "T_Check_Italic(0)", "Web_Cmd_View"}},
        {4,
         "Bar_T_Color(6)",
         {"Bar_Lbl_ColorSelect(6)", "Bar_T_Color(7)", "Bar_Lbl_ColorSelect(7)"}},
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.first);
        window.tabs()->setCurrentIndex(walk.tab);
        Find(window, walk.first)->setFocus();
        QStringList reached;
        for (qsizetype i = 0; i < walk.next.size(); ++i) {
            Press(Qt::Key_Tab);
            reached << FocusName();
        }
        EXPECT_EQ(reached, walk.next);
    }
    // Shift+Tab goes back from a swatch to its field.
    window.tabs()->setCurrentIndex(3);
    Find(window, "BG_Lbl_ColorSelect")->setFocus();
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FocusName(), "BG_T_Color");

    // Once enabled, the table text swatch takes the focus after its field.
    window.tabs()->setCurrentIndex(0);
    Find<QRadioButton>(window, "T_Option1(0)")->setChecked(true);
    Find(window, "T_T_Color(1)")->setFocus();
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), "T_Lbl_ColorSelect(1)");
}

TEST_F(KeyboardTest, SpaceAndEnterOnAFocusedSwatchOpenThePicker) {
    window.tabs()->setCurrentIndex(1);
    const std::pair<Qt::Key, QString> keys[] = {
        {Qt::Key_Space, "#0A141E"},
        {Qt::Key_Return, "#0B141E"},
        {Qt::Key_Enter, "#0C141E"},
    };
    int red = 10;
    for (const auto& [key, text] : keys) {
        SCOPED_TRACE(text.toStdString());
        ASSERT_TRUE(Reactivate());
        auto* swatch = Find<ColourSwatch>(window, "L_Lbl_BColorSelect(3)");
        swatch->setFocus();
        const QColor colour(red++, 20, 30);
        bool opened = false;
        test::OnNextModal([&](QWidget& modal) {
            auto* dialog = qobject_cast<QColorDialog*>(&modal);
            ASSERT_NE(dialog, nullptr);
            opened = true;
            dialog->setCurrentColor(colour);
            dialog->accept();
        });
        Press(key);
        EXPECT_TRUE(opened);
        EXPECT_EQ(Find<QLineEdit>(window, "L_T_BColor(3)")->text(), text);
        EXPECT_EQ(swatch->colour(), colour);
    }
    // Other keys open nothing.
    ASSERT_TRUE(Reactivate());
    Find(window, "L_Lbl_BColorSelect(3)")->setFocus();
    test::ModalWatch watch;
    Press(Qt::Key_A);
    QTest::qWait(350);
    EXPECT_FALSE(watch.appeared());
}

TEST_F(KeyboardTest, FocusedSwatchLooksDifferent) {
    window.tabs()->setCurrentIndex(3);
    auto* swatch = Find<ColourSwatch>(window, "BG_Lbl_ColorSelect");
    Find(window, "BG_T_Color")->setFocus();
    const QImage unfocused = swatch->grab().toImage();
    swatch->setFocus();
    ASSERT_TRUE(swatch->hasFocus());
    const QImage focused = swatch->grab().toImage();
    EXPECT_NE(focused, unfocused);
    // Also on a swatch painted black or white the mark shows.
    for (const QColor colour : {QColor(Qt::black), QColor(Qt::white)}) {
        swatch->setColour(colour);
        Find(window, "BG_T_Color")->setFocus();
        const QImage plain = swatch->grab().toImage();
        swatch->setFocus();
        EXPECT_NE(swatch->grab().toImage(), plain);
    }
}

TEST_F(KeyboardTest, WheelChangesAListOnlyWhileItHasTheFocus) {
    auto turn = [](QComboBox& list, int notches) {
        for (int i = 0; i < notches; ++i) {
            // Sent to the list itself: a wheel event from the window system
            // reaches it from its line edit, but a sent one would stop there.
            const QPointF at(list.width() / 2.0, list.height() / 2.0);
            QWheelEvent wheel(at, list.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&list, &wheel);
        }
    };
    struct Case {
        int tab;
        const char* list;
        const char* start;
    };
    const Case cases[] = {
        {5, "Oth_Cmb_LSpase2(0)", "pt"},
        {0, "T_Cmb_Font(0)", ""},
        {2, "Ta_Cmb_Style(1)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        window.tabs()->setCurrentIndex(c.tab);
        auto* list = Find<QComboBox>(window, c.list);
        window.tabs()->tabBar()->setFocus();
        turn(*list, 2);
        EXPECT_EQ(list->currentText(), c.start);
        EXPECT_FALSE(list->hasFocus());  // the wheel does not give it the focus either
        list->setFocus();
        turn(*list, 2);

        EXPECT_NE(list->currentText(), c.start);
    }
}

}  // namespace
}  // namespace tavisko::ui
