// The window that makes its hidden pages after its first paint: its first
// page is in the start state from the first paint on, and once the other
// pages are there it is the same window as one made at once, widget for
// widget, in the Tab order and in what its controls do; an input or a
// command that comes before the first paint finds the whole window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "preview/preview_page.h"
#include "style/style_block.h"
#include "style/style_settings.h"
#include "ui/main_window.h"
#include "ui/settings_controls.h"
#include "ui/tab_container.h"
#include "window_test_support.h"

namespace tavisko::ui {
namespace {

using test::Find;

constexpr auto Later = MainWindow::HiddenPages::AfterFirstPaint;

// What a user and a screen reader see of one widget.
QString Describe(const QWidget& widget) {
    const QRect place = widget.geometry();
    QStringList parts = {
        QString::fromLatin1(widget.metaObject()->className()),
        widget.objectName(),
        QStringLiteral("in ") + (widget.parentWidget() ? widget.parentWidget()->objectName() : ""),
        QStringLiteral("%1,%2 %3x%4")
            .arg(place.x())
            .arg(place.y())
            .arg(place.width())
            .arg(place.height()),
        widget.isEnabled() ? "enabled" : "disabled",
        widget.isVisibleTo(widget.window()) ? "shown" : "hidden",
        QString::number(widget.focusPolicy()),
        widget.accessibleName(),
        widget.accessibleDescription(),
        widget.toolTip(),
        widget.styleSheet(),
        widget.font().family() + QString::number(widget.font().pointSizeF()) +
            QString::number(widget.font().stretch()),
    };
    if (auto* label = qobject_cast<const QLabel*>(&widget)) {
        parts << label->text() << (label->buddy() ? label->buddy()->objectName() : "");
    } else if (auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        parts << button->text() << (button->isChecked() ? "checked" : "");
    } else if (auto* frame = qobject_cast<const QGroupBox*>(&widget)) {
        parts << frame->title();
    } else if (auto* box = qobject_cast<const QLineEdit*>(&widget)) {
        parts << box->text() << QString::number(box->cursorPosition());
    } else if (auto* list = qobject_cast<const QComboBox*>(&widget)) {
        parts << list->currentText() << QString::number(list->currentIndex());
        for (int i = 0; i < list->count(); ++i) parts << list->itemText(i);
    } else if (auto* text = qobject_cast<const QPlainTextEdit*>(&widget)) {
        parts << text->toPlainText();
    }
    return parts.join(u'|');
}

// Every named widget under root, in name order.
QStringList DescribeAll(const QWidget& root) {
    QStringList lines;
    for (const QWidget* widget : root.findChildren<QWidget*>()) {
        if (!widget->objectName().isEmpty()) lines << Describe(*widget);
    }
    lines.sort();
    return lines;
}

// The widgets that Tab goes through, in its order (a widget without a name
// by its kind and its parent's name).
QStringList TabOrder(QWidget& window) {
    QStringList order;
    for (QWidget* widget = window.nextInFocusChain(); widget != &window;
         widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) == 0) continue;
        order << (widget->objectName().isEmpty()
                      ? QString::fromLatin1(widget->metaObject()->className()) + " in " +
                            widget->parentWidget()->objectName()
                      : widget->objectName());
    }
    return order;
}

// Whether the page of that index has its controls.
bool HasControls(MainWindow& window, int page) {
    return !window.tabs()->page(page)->findChildren<QWidget*>().isEmpty();
}

// The lines of one list that the other lacks, each marked with its side.
std::string Difference(const QStringList& expected, const QStringList& actual) {
    QStringList lines;
    for (const QString& line : expected) {
        if (!actual.contains(line)) lines << "- " + line;
    }
    for (const QString& line : actual) {
        if (!expected.contains(line)) lines << "+ " + line;
    }
    return lines.join(u'\n').toStdString();
}

void ExpectSameWindow(MainWindow& atOnce, MainWindow& later) {
    const QStringList expected = DescribeAll(atOnce);
    const QStringList actual = DescribeAll(later);
    EXPECT_TRUE(actual == expected) << Difference(expected, actual);
    EXPECT_EQ(TabOrder(later).join(u' ').toStdString(), TabOrder(atOnce).join(u' ').toStdString());
    EXPECT_EQ(ReadSettings(later), ReadSettings(atOnce));
    EXPECT_EQ(later.currentWarnings(), atOnce.currentWarnings());
}

// The same changes on both windows, through the controls' own setters, so
// that the rules, the marks and the other watchers run on their signals.
void ChangeBoth(MainWindow& atOnce, MainWindow& later,
                const std::function<void(MainWindow&)>& change) {
    change(atOnce);
    change(later);
}

TEST(HiddenPagesTest, TheFirstPageIsInItsStartStateBeforeTheOthersAreMade) {
    MainWindow atOnce;
    MainWindow later(nullptr, Later);
    EXPECT_EQ(DescribeAll(*later.tabs()->page(0)), DescribeAll(*atOnce.tabs()->page(0)));
    for (int page = 1; page < later.tabs()->count(); ++page) {
        SCOPED_TRACE(page);
        EXPECT_FALSE(HasControls(later, page));
    }
    // The tabs, the buttons and the menus are all there.
    EXPECT_EQ(later.tabs()->count(), 8);
    EXPECT_NE(Find(later, "Cmd_End"), nullptr);
    EXPECT_NE(later.findChild<QAction*>("IDMPreview"), nullptr);
}

TEST(HiddenPagesTest, AfterTheFirstPaintTheWindowIsTheSameAsOneMadeAtOnce) {
    MainWindow atOnce;
    MainWindow later(nullptr, Later);
    atOnce.show();
    later.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&atOnce));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&later));
    ASSERT_TRUE(QTest::qWaitFor([&] { return HasControls(later, 7); }));
    ExpectSameWindow(atOnce, later);

    // Every rule, the marks and the lists behave alike.
    const std::function<void(MainWindow&)> changes[] = {
        [](MainWindow& w) { Find<QRadioButton>(w, "T_Option1(0)")->setChecked(true); },
        [](MainWindow& w) { Find<QRadioButton>(w, "Oth_Op_Border(1)")->setChecked(true); },
        [](MainWindow& w) { Find<QLineEdit>(w, "BG_T_Image")->setText("back.png"); },
        [](MainWindow& w) { Find<QRadioButton>(w, "BG_Op_ImgSet1(2)")->setChecked(true); },
        [](MainWindow& w) { Find<QLineEdit>(w, "L_T_Color(0)")->setText("no colour"); },
        [](MainWindow& w) { Find<QComboBox>(w, "Ta_Cmb_Style(1)")->setCurrentIndex(3); },
        [](MainWindow& w) { Find<QComboBox>(w, "T_Cmb_FontSize1(0)")->setEditText("-4"); },
        [](MainWindow& w) { w.showSourceBlock(LayoutMode::Expanded); },
        [](MainWindow& w) { w.newSettings(); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        ChangeBoth(atOnce, later, changes[i]);
        ExpectSameWindow(atOnce, later);
    }
}

TEST(HiddenPagesTest, InputBeforeTheFirstPaintMeetsTheWholeWindow) {
    MainWindow atOnce;
    MainWindow later(nullptr, Later);
    // No event has been handled yet: the window has not painted.
    ASSERT_FALSE(HasControls(later, 3));
    QTest::mouseClick(Find(later, "T_Option1(0)"), Qt::LeftButton);
    EXPECT_TRUE(HasControls(later, 3));
    // The click reached a watched option: the text scope rule ran.
    QTest::mouseClick(Find(atOnce, "T_Option1(0)"), Qt::LeftButton);
    ExpectSameWindow(atOnce, later);
    EXPECT_TRUE(Find(later, "Frame_T_Table")->isEnabled());

    MainWindow typed(nullptr, Later);
    QTest::keyClicks(Find<QLineEdit>(typed, "T_T_Color(0)"), "nocolour");
    EXPECT_TRUE(HasControls(typed, 5));
    EXPECT_EQ(typed.currentWarnings().size(), 1);
}

TEST(HiddenPagesTest, ACommandBeforeTheFirstPaintMeetsTheWholeWindow) {
    const struct {
        const char* what;
        std::function<void(MainWindow&)> command;
    } commands[] = {
        {"source", [](MainWindow& w) { w.showSourceBlock(LayoutMode::Compact); }},
        {"new", [](MainWindow& w) { w.newSettings(); }},
        {"warnings", [](MainWindow& w) { w.currentWarnings(); }},
        {"build", [](MainWindow& w) { w.buildHiddenPages(); }},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.what);
        MainWindow atOnce;
        MainWindow later(nullptr, Later);
        c.command(atOnce);
        c.command(later);
        EXPECT_TRUE(HasControls(later, 7));
        ExpectSameWindow(atOnce, later);
    }
}

// The program opens the file named on its command line before the window
// shows, and the file and preview commands may come before the first paint
// too: each reads or writes every page's controls, so each meets the whole
// window, and leaves it and its file as a window made at once does.
TEST(HiddenPagesTest, FileCommandsAndPreviewBeforeTheFirstPaintMeetTheWholeWindow) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString named = dir.filePath("named.tavisko");
    {
        QFile file(named);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("T_Option1=0\nBG_T_Color=blak\nOth_Op_Border=1\nOth_Cmb_Mouse[1]=待機\n");
    }
    // Each command, and whether it writes a file of the name it is given.
    const struct {
        const char* what;
        std::function<void(MainWindow&, const QString& output)> command;
        bool writes;
    } commands[] = {
        {"file named at start", [&](MainWindow& w, const QString&) { w.openFileAtStart(named); },
         false},
        {"open", [&](MainWindow& w, const QString&) { EXPECT_TRUE(w.openSettingsFile(named)); },
         false},
        {"save", [](MainWindow& w, const QString& out) { EXPECT_TRUE(w.saveSettingsFile(out)); },
         true},
        {"export", [](MainWindow& w, const QString& out) { EXPECT_TRUE(w.exportCss(out)); }, true},
        {"preview", [](MainWindow& w, const QString&) { w.runPreviewCommand(); }, false},
        {"exit", [](MainWindow& w, const QString&) { w.runExitCommand(); }, false},
    };
    // Each window writes into a folder of its own, under the same name.
    QTemporaryDir atOnceDir;
    QTemporaryDir laterDir;
    for (const auto& c : commands) {
        SCOPED_TRACE(c.what);
        MainWindow atOnce;
        MainWindow later(nullptr, Later);
        const QString expectedFile = atOnceDir.filePath(c.what);
        const QString laterFile = laterDir.filePath(c.what);
        c.command(atOnce, expectedFile);
        c.command(later, laterFile);
        EXPECT_TRUE(HasControls(later, 7));
        ExpectSameWindow(atOnce, later);
        EXPECT_EQ(later.windowTitle(), atOnce.windowTitle());
        if (c.writes) {
            const QByteArray expected = test::ReadFile(expectedFile);
            EXPECT_FALSE(expected.isEmpty());
            EXPECT_EQ(test::ReadFile(laterFile), expected);
        }
    }
    QFile::remove(PagePath());
}

}  // namespace
}  // namespace tavisko::ui
