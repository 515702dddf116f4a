// The main window as it opens: layout in exact pixels, captions, start
// states, list contents, fonts, keyboard order and menus.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTabBar>
#include <QTest>
#include <QWebEngineView>
#include <functional>
#include <string_view>
#include <vector>

#include "style/style_settings.h"
#include "tests/support/expected_vocabularies.h"
#include "ui/main_window.h"
#include "ui/page_builder.h"
#include "ui/qt_text.h"
#include "ui/settings_controls.h"
#include "ui/tab_container.h"
#include "window_test_support.h"

namespace tavisko::ui {
namespace {

using test::Find;

// Each test gets a new MainWindow as a fixture member; SetUp waits for the web view, so layout
// checks include it.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The web view comes right after the window's first paint.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Find(window, "WebBrowser1") != nullptr; }));
    }

    QWidget& client() { return *window.centralWidget(); }

    // Where a control lies in the client area, in pixels.
    QRect InClient(const QWidget& control) {
        // mapTo gives the control's origin in central-widget coordinates, which stay the same
        // however deeply the control is nested in frames and tab pages.
        return QRect(control.mapTo(&client(), QPoint(0, 0)), control.size());
    }

    MainWindow window;
};

TEST_F(WindowTest, WindowHasFixedClientAreaUnderTheMenuBar) {
    EXPECT_EQ(window.windowTitle(), "Tavisko");
    // 457 is the tab container's 6855 twips divided by 15, with the remainder dropped.
    EXPECT_EQ(client().size(), QSize(457, 349));
    EXPECT_EQ(client().mapTo(&window, QPoint(0, 0)), QPoint(0, window.menuBar()->height()));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(WindowTest, ControlsSitAtTheirDesignedPixels) {
    // Client-area rectangles in twips: the container, the frame, inner
    // frames and panels and the control's own position added up.
    struct Expected {
        const char* name;
        int x, y, w, h;
    };
    // A width or height of -1 means that size is not checked, so those controls are checked by
    // position alone.
    const Expected controls[] = {
        {"SSTab1", 0, 120, 6855, 4575},
        {"Frame_Text", 120, 480, 5655, 3015},
        {"T_Option1(0)", 120 + 1200, 480 + 600, -1, 255},
        {"T_Cmb_Font(1)", 120 + 2880 + 840, 480 + 960 + 360, 1575, 300},
        {"T_Lbl_ColorSelect(0)", 120 + 120 + 2040, 480 + 960 + 1080, 375, 255},
        {"L_Lbl_BColorSelect(3)", 120 + 3360 + 1920, 480 + 2160 + 1440, 375, 255},
        {"Ta_Cmb_Padding2(1)", 120 + 3360 + 2160, 480 + 240 + 1800, 735, 300},
        {"BG_T_Image", 120 + 1320, 480 + 720, 3495, 270},
        {"BG_Op_ImgSet1(3)", 120 + 1320 + 3600, 480 + 1080, -1, 255},
        {"BG_Op_ImgSet2Length(2)", 120 + 2040 + 1200, 480 + 1800, -1, 255},
        {"BG_Op_Scroll(1)", 120 + 3240, 480 + 2160, -1, 255},
        {"Bar_T_Color(7)", 120 + 1680, 480 + 2880, 1095, 270},
        {"Bar_Lbl_ColorSelect(0)", 120 + 2880, 480 + 360, 375, 255},
        {"Oth_Cmb_LSpase2(1)", 120 + 1560, 600 + 720, 735, 300},
        {"Oth_Cmb_Mouse(1)", 120 + 720, 1920 + 720, 1575, 300},
        {"Oth_Op_Border(1)", 2640 + 2160, 600 + 720, -1, 300},
        {"Oth_Lbl_ColorSelect", 2640 + 2520, 600 + 1080, 375, 255},
        {"Oth_Cmb_LinkZure2(3)", 120 + 3480, 3240 + 720, 735, 300},
        {"WebBrowser1", 120, 480, 6615, 4095},
        {"T_Source", 120, 480, 6615, 3735},
        {"Lbl_Source", 120, 4320, 6615, -1},
        {"Web_Cmd_View", 1320, 4800, 1335, 375},
        {"Cmd_Source", 2880, 4800, 1095, 375},
        {"Cmd_End", 4200, 4800, 1095, 375},
    };
    for (const Expected& e : controls) {
        SCOPED_TRACE(e.name);
        auto* control = Find(window, e.name);
        ASSERT_NE(control, nullptr);
        const QRect actual = InClient(*control);
        // Integer division by 15 drops the remainder: T_Cmb_Font(1) expects (120+2880+840)/15 =
        // 256 and (480+960+360)/15 = 120.
        EXPECT_EQ(actual.topLeft(), QPoint(e.x / 15, e.y / 15));
        if (e.w > 0) {
            EXPECT_EQ(actual.width(), e.w / 15);
        }
        if (e.h > 0) {
            EXPECT_EQ(actual.height(), e.h / 15);
        }
    }
}

TEST_F(WindowTest, ClicksAtDesignedPositionsReachTheirControls) {
    // Clicks are given in window coordinates, so every twip position is offset by where the client
    // area starts under the menu bar.
    const QPoint client = this->client().mapTo(&window, QPoint(0, 0));
    auto at = [&](int xTwips, int yTwips) { return client + QPoint(xTwips / 15, yTwips / 15); };

    // The text tab: the separate-settings option, 10 px into it.
    test::ClickInWindow(window, at(120 + 1200, 480 + 600) + QPoint(8, 8));
    EXPECT_TRUE(Find<QRadioButton>(window, "T_Option1(0)")->isChecked());

    // Each tab takes an equal share of the strip.
    auto* bar = window.tabs()->tabBar();
    for (int tab : {5, 3, 0}) {
        // For tab 5: 6855/8 = 856, 856*5 = 4280, plus 6855/16 = 428 gives 4708 twips, about 313 px
        // across; y = 300 twips is 20 px, inside the 24 px high strip.
        const int centre = 6855 / 8 * tab + 6855 / 16;
        test::ClickInWindow(window, at(centre, 120 + 180));
        EXPECT_EQ(window.tabs()->currentIndex(), tab);
        EXPECT_EQ(bar->tabRect(tab).height(), 24);
    }

    // The background tab's image field, then its arrangement option 3.
    window.tabs()->setCurrentIndex(3);
    test::ClickInWindow(window, at(120 + 1320, 480 + 720) + QPoint(5, 5));
    // Typing into whatever has focus shows that the click itself gave the field focus.
    QTest::keyClicks(QApplication::focusWidget(), "a.png");
    EXPECT_EQ(Find<QLineEdit>(window, "BG_T_Image")->text(), "a.png");
    // The image text just typed enables the arrangement options, so this click can check option 3.
    test::ClickInWindow(window, at(120 + 1320 + 3600, 480 + 1080) + QPoint(8, 8));
    EXPECT_TRUE(Find<QRadioButton>(window, "BG_Op_ImgSet1(3)")->isChecked());
}

TEST_F(WindowTest, OpensOnTheTextTabWithTheDesignedCaptions) {
    EXPECT_EQ(window.tabs()->currentIndex(), 0);
    const char* tabCaptions[] = {"文字",           "リンク", "テーブル",   "背景",
                                 "スクロールバー", "その他", "プレビュー", "ソース"};
    // The count is asserted before the loop so the caption lookup never runs past the last tab.
    ASSERT_EQ(window.tabs()->count(), 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(window.tabs()->tabBar()->tabText(i), tabCaptions[i]);

    struct Caption {
        const char* name;
        const char* text;
    };
    const Caption captions[] = {
        {"Frame_Text", "文字"},
        {"Frame_T_Body", "本文＆テーブル内"},
        {"Frame_T_Table", "テーブル内"},
        {"Frame_L_Link4", "カーソルが触れた時"},
        {"Frame1(0)", "テーブル"},
        {"Frame_Ta_Inside", "セル枠"},
        {"Frame_scrollbar", "スクロールバー(IE5.5以上)"},
        {"Frame_LinkZure", "リンク接触時の文字・画像のずれ"},
        {"T_Option1(1)", "本文・テーブル同一設定"},
        {"T_Check_Italic(1)", "斜体"},
        {"L_Check_CenterLine(2)", "打消線"},
        {"Ta_Lbl_Padding(0)", "枠の内の余白"},
        {"BG_Op_ImgSet1(3)", "１つだけ表示"},
        {"BG_Op_Scroll(1)", "背景スクロールしない"},
        {"Bar_Lbl(0)", "基本色"},
        {"Bar_Lbl(7)", "右・下枠内側の色"},
        {"Oth_Lbl_LSpase(1)", "字間"},
        {"Oth_Lbl_LinkZure(2)", "右"},
        {"Oth_Lbl_LinkZureNote",
         "※あまり大きい値を設定するとリンクをクリック出来なくなる事があります。"},
        {"Lbl_Source",
         "※ここに表示されたソースをHTMLファイルの<HEAD>～</HEAD>の間に入れて下さい。"},
        {"Web_Cmd_View", "プレビュー更新"},
        {"Cmd_Source", "ソース作成"},
        {"Cmd_End", "終了"},
    };
    for (const Caption& c : captions) {
        SCOPED_TRACE(c.name);
        QWidget* control = Find(window, c.name);
        ASSERT_NE(control, nullptr);
        // The expected text is read from the group box title, the label text or the button text,
        // depending on the control's type.
        if (auto* frame = qobject_cast<QGroupBox*>(control)) {
            EXPECT_EQ(frame->title(), c.text);
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            EXPECT_EQ(label->text(), c.text);
        } else {
            EXPECT_EQ(qobject_cast<QAbstractButton*>(control)->text(), c.text);
        }
    }
    // None of the three command buttons is marked as the default button.
    for (const char* name : {"Web_Cmd_View", "Cmd_Source", "Cmd_End"}) {
        EXPECT_FALSE(Find<QPushButton>(window, name)->isDefault()) << name;
    }
}

TEST_F(WindowTest, ExactlyTheDesignedControlsStartDisabled) {
    // This list is the whole set; any other named control that starts disabled, or any of these
    // that starts enabled, fails the comparison.
    const std::vector<QString> expected = {
        "Frame_T_Table",
        "T_Lbl_Font(1)",
        "T_Lbl_FontSize(1)",
        "T_Lbl_Color(1)",
        "T_Lbl_At(1)",
        "T_Cmb_Font(1)",
        "T_Cmb_FontSize1(1)",
        "T_Cmb_FontSize2(1)",
        "T_T_Color(1)",
        "T_Lbl_ColorSelect(1)",
        "T_Check_Bold(1)",
        "T_Check_Italic(1)",
        "Ta_Lbl_Margin(1)",
        "Ta_Cmb_Margin1(1)",
        "Ta_Cmb_Margin2(1)",
        "Ta_Lbl_Padding(0)",
        "Ta_Cmb_Padding1(0)",
        "Ta_Cmb_Padding2(0)",
        "BG_Lbl_ImgSet1",
        "BG_Op_ImgSet1(0)",
        "BG_Op_ImgSet1(1)",
        "BG_Op_ImgSet1(2)",
        "BG_Op_ImgSet1(3)",
        "BG_Lbl_ImgSet2",
        "BG_Lbl_ImgSet2Side",
        "BG_Op_ImgSet2Side(0)",
        "BG_Op_ImgSet2Side(1)",
        "BG_Op_ImgSet2Side(2)",
        "BG_Lbl_ImgSet2Length",
        "BG_Op_ImgSet2Length(0)",
        "BG_Op_ImgSet2Length(1)",
        "BG_Op_ImgSet2Length(2)",
        "BG_Lbl_Scroll",
        "BG_Op_Scroll(0)",
        "BG_Op_Scroll(1)",
        "Oth_Lbl_BColor",
        "Oth_T_Color",
        "Oth_Lbl_ColorSelect",
        "Oth_Lbl_BWidth",
        "Oth_Cmb_BWidth1",
        "Oth_Cmb_BWidth2",
        "Oth_Lbl_BStyle",
        "Oth_Cmb_BStyle",
    };
    std::vector<QString> disabled;
    for (QWidget* control : client().findChildren<QWidget*>()) {
        const QString name = control->objectName();
        // Empty names and Qt's own qt_ internal names are not window controls.
        if (name.isEmpty() || name.startsWith("qt_")) continue;
        // Parts of a list or of the web view carry names of their own.
        if (qobject_cast<QComboBox*>(control->parentWidget())) continue;
        if (!control->isEnabled()) disabled.push_back(name);
    }
    // Both lists are sorted, so the order that findChildren returns does not matter, while a
    // duplicate name still makes the comparison fail.
    std::sort(disabled.begin(), disabled.end());
    std::vector<QString> sortedExpected = expected;
    std::sort(sortedExpected.begin(), sortedExpected.end());
    EXPECT_EQ(disabled, sortedExpected);

    // These are the options checked at start that set up the disabled set above: same settings, no
    // border and arrangement 0.
    EXPECT_TRUE(Find<QRadioButton>(window, "T_Option1(1)")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>(window, "Oth_Op_Border(0)")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>(window, "BG_Op_ImgSet1(0)")->isChecked());
}

TEST_F(WindowTest, StartValuesAreThoseOfAFreshRecord) {
    // The window's start values must read back as a default-constructed StyleSettings.
    EXPECT_TRUE(ReadSettings(window) == StyleSettings{});
}

// The controls are found once, but a read always takes the control that
// bears the field's name now: after one is deleted or renamed too.
TEST_F(WindowTest, ReadingFollowsTheControlThatBearsTheName) {
    auto* field = Find<QLineEdit>(window, "BG_T_Color");
    field->setText("red");
    EXPECT_EQ(ReadSettings(window).BG_T_Color, "red");

    // Renamed, and the name given to another field.
    field->setObjectName("Former");
    // The new field takes the name while the old field still exists under another name, so the
    // read has to follow the name and not the first control it found.
    auto* renamed = new QLineEdit(field->parentWidget());
    renamed->setObjectName("BG_T_Color");
    renamed->setText("blue");
    EXPECT_EQ(ReadSettings(window).BG_T_Color, "blue");

    // Deleted, and a field of that name made.
    delete renamed;
    auto* made = new QLineEdit(field->parentWidget());
    made->setObjectName("BG_T_Color");
    made->setText("lime");
    EXPECT_EQ(ReadSettings(window).BG_T_Color, "lime");

    // Moved out of the window, and a field of that name made in it.
    QWidget outside;
    // Moving the field under a stack widget outside the window takes it out of the window's tree,
    // and outside deletes it when the test body ends; only the in-window field may be read.
    made->setParent(&outside);
    auto* inside = new QLineEdit(field->parentWidget());
    inside->setObjectName("BG_T_Color");
    inside->setText("navy");
    EXPECT_EQ(ReadSettings(window).BG_T_Color, "navy");
}

TEST_F(WindowTest, EveryListOffersItsVocabularyInOrder) {
    // The expected entries are the hand-written copies, never the program's
    // own vocabularies.
    int checked = 0;
    for (const testing::ExpectedList& list : testing::kWindowLists) {
        // members 0 means one list named by the field alone; otherwise lists field(0) to
        // field(members-1) are checked, and std::max makes the single case run once.
        for (int i = 0; i < std::max(list.members, 1); ++i) {
            const QString name = list.members == 0
                                     ? QString(list.field)
                                     : QStringLiteral("%1(%2)").arg(list.field).arg(i);
            SCOPED_TRACE(name.toStdString());
            auto* box = Find<QComboBox>(window, name);
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->isEditable());
            EXPECT_EQ(box->currentText(), list.startText);
            QStringList expected;
            for (std::string_view entry : list.vocabulary.entries) expected << ToQString(entry);
            QStringList actual;
            for (int k = 0; k < box->count(); ++k) actual << box->itemText(k);
            EXPECT_EQ(actual, expected) << list.vocabulary.name;
            ++checked;
        }
    }
    // The count of lists checked must equal the number of combo boxes in the window, so the table
    // and the window hold the same number of lists.
    EXPECT_EQ(checked, static_cast<int>(window.findChildren<QComboBox*>().size()));
}

TEST_F(WindowTest, ListsTakeTypedTextAsItStandsAndPickedEntriesExactly) {
    // Index 2 is the table tab.
    window.tabs()->setCurrentIndex(2);
    auto* unit = Find<QComboBox>(window, "Ta_Cmb_Width2(0)");
    unit->lineEdit()->selectAll();
    // "p" begins two entries; currentText staying "p" shows that no completion filled in either
    // one.
    QTest::keyClicks(unit->lineEdit(), "p");  // the start of "pt" and "px"
    QTest::keyClick(unit->lineEdit(), Qt::Key_Return);
    QTest::keyClick(unit->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(unit->currentText(), "p");
    // The count staying at 6 shows that Return did not add the typed text as a new entry.
    EXPECT_EQ(unit->count(), 6);

    auto* style = Find<QComboBox>(window, "Ta_Cmb_Style(1)");
    // The trailing space is kept and the list does not grow, so typed text is taken exactly as
    // typed.
    QTest::keyClicks(style->lineEdit(), "groove ");
    QTest::keyClick(style->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(style->currentText(), "groove ");
    EXPECT_EQ(style->count(), 10);

    // Open the list and click its fourth entry.
    style->showPopup();
    auto* view = style->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    // The row's rectangle comes from the view itself, so the click lands on index 3 whatever the
    // row height is.
    const QRect item = view->visualRect(view->model()->index(3, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
    EXPECT_EQ(style->currentText(), "点線");
    // The picked entry reaches the settings read from the window, not just the list's own text.
    EXPECT_EQ(ReadSettings(window).Ta_Cmb_Style[1], "点線");
}

TEST_F(WindowTest, ControlsUseTheJapaneseGothicFontAtNinePoints) {
    for (const char* name :
         {"T_Cmb_Font(0)", "Bar_Lbl(3)", "Oth_Op_Border(1)", "Cmd_End", "Frame_Link", "T_Source"}) {
        SCOPED_TRACE(name);
        const QFont font = Find(window, name)->font();
        // Only the requested family name is checked; the face actually used may differ, which the
        // glyph check below allows for.
        EXPECT_EQ(font.families().value(0), "ＭＳ Ｐゴシック");
        EXPECT_DOUBLE_EQ(font.pointSizeF(), 9.0);
        // Whatever face stands in, it has the Japanese characters.
        EXPECT_TRUE(QFontMetrics(font).inFont(QChar(0x30B4)));  // ゴ
    }
}

TEST_F(WindowTest, TabKeyGoesFrameByFrameRowByRowAndButtonsLast) {
    const QStringList order = {
        "T_Option1(1)",
        "T_Option1(0)",
        "T_Cmb_Font(0)",
        "T_Cmb_FontSize1(0)",
        "T_Cmb_FontSize2(0)",
        "T_T_Color(0)",
        "T_Check_Bold(0)",
        "T_Check_Italic(0)",
        "T_Cmb_Font(1)",
        "T_Check_Italic(1)",
        "L_T_Color(0)",
        "L_Check_CenterLine(0)",
        "L_T_BColor(0)",
        "L_T_Color(1)",
        "L_T_BColor(3)",
        "Ta_T_Color(0)",
        "Ta_Cmb_Width1(0)",
        "Ta_Cmb_Width2(0)",
        "Ta_T_BColor(0)",
        "Ta_T_Color(1)",
        "BG_T_Color",
        "BG_T_Image",
        "BG_Op_ImgSet1(0)",
        "BG_Op_ImgSet1(3)",
        "BG_Op_ImgSet2Side(0)",
        "BG_Op_ImgSet2Length(2)",
        "BG_Op_Scroll(1)",
        "Bar_T_Color(0)",
        "Bar_T_Color(7)",
        "Oth_Cmb_LSpase1(0)",
        "Oth_Cmb_LSpase2(0)",
        "Oth_Cmb_LSpase1(1)",
        "Oth_Cmb_Mouse(0)",
        "Oth_Cmb_Mouse(1)",
        "Oth_Cmb_Margin1",
        "Oth_Op_Border(0)",
        "Oth_T_Color",
        "Oth_Cmb_BStyle",
        "Oth_Cmb_LinkZure1(0)",
        "Oth_Cmb_LinkZure2(0)",
        "Oth_Cmb_LinkZure1(1)",
        "Oth_Cmb_LinkZure1(2)",
        "Oth_Cmb_LinkZure2(3)",
        "T_Source",
        "Web_Cmd_View",
        "Cmd_Source",
        "Cmd_End",
    };
    QStringList chain;
    QWidget* start = window.tabs()->tabBar();
    // Walks the focus chain once around, starting after the tab bar and stopping when it returns
    // there, keeping only named widgets.
    for (QWidget* w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain()) {
        if (!w->objectName().isEmpty()) chain << w->objectName();
    }
    qsizetype last = -1;
    for (const QString& name : order) {
        const qsizetype at = chain.indexOf(name);
        // Each name must come later in the chain than the one before; a missing name gives indexOf
        // -1, which is never greater than last, so it fails too.
        EXPECT_GT(at, last) << name.toStdString();
        last = at;
    }

    // The Tab key itself, on the Other tab.
    window.tabs()->setCurrentIndex(5);
    Find<QComboBox>(window, "Oth_Cmb_LSpase1(0)")->setFocus();
    // The real Tab key must move focus to the next list in the row, not just the chain order
    // above.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(Find<QComboBox>(window, "Oth_Cmb_LSpase2(0)")->hasFocus());
}

TEST(WebViewTest, ComesAfterTheFirstPaintOrOnFirstUseInItsDesignedPlace) {
    // The view is made once the window has painted, or by whatever uses it
    // first; either way it lies, and takes the Tab key, where it was designed.
    for (const bool usedFirst : {false, true}) {
        SCOPED_TRACE(usedFirst ? "used before the window shows" : "after the first paint");
        // Each pass makes its own window, so in the first pass the view can only appear after the
        // first paint.
        MainWindow window;
        EXPECT_EQ(Find(window, "WebBrowser1"), nullptr);
        // test::WebView used before show makes the view early; the same pointer must then be what
        // is found after the window paints.
        QWebEngineView* view = usedFirst ? &test::WebView(window) : nullptr;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(QTest::qWaitFor([&] { return Find(window, "WebBrowser1") != nullptr; }));
        if (usedFirst) {
            EXPECT_EQ(Find(window, "WebBrowser1"), view);
        }
        view = &test::WebView(window);
        EXPECT_EQ(Find<QWebEngineView>(window, "WebBrowser1"), view);
        EXPECT_EQ(view->parentWidget(), window.tabs()->page(MainWindow::PreviewTab));
        // The geometry is in the preview tab page's coordinates.
        EXPECT_EQ(view->geometry(), QRect(8, 0, 441, 273));
        EXPECT_EQ(view->accessibleName(), "プレビュー");
        EXPECT_FALSE(view->isHidden());
        // The controls that take the focus before and after it.
        auto step = [](QWidget* from, QWidget* (QWidget::*next)() const) {
            do from = (from->*next)();
            while (from->focusPolicy() == Qt::NoFocus);
            return from;
        };
        // Before it, the last list of the Other tab, by its text field.
        QWidget* before = step(view, &QWidget::previousInFocusChain);
        // The focusable widget before the view is the list's line edit, so its parent carries the
        // list's name.
        EXPECT_EQ(before->parentWidget()->objectName(), "Oth_Cmb_LinkZure2(3)");
        EXPECT_EQ(step(view, &QWidget::nextInFocusChain)->objectName(), "T_Source");
    }
}

// A style that shows every list's drop-down as a pop-up menu, as some
// desktops' styles do.
class PopupMenuListStyle : public QProxyStyle {
public:
    // Fusion is wrapped so that every hint except the pop-up hint keeps Fusion's answer.
    PopupMenuListStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override {
        // A nonzero SH_ComboBox_Popup makes a list show its drop-down as a pop-up menu.
        if (hint == SH_ComboBox_Popup) return 1;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

TEST(EditableListTest, OpensTheSameDropDownAsQtsOwnEditableList) {
    // Whenever its drop-down is built, a list made editable by the window
    // opens the same drop-down as one made editable by Qt: same place, same
    // pixels, same scroll bar and hover tracking. A list reads the style's
    // hints when it is made, so each style is the application's own while
    // its lists are made and opened.
    const QString startStyle = QApplication::style()->name();
    const std::function<QStyle*()> styles[] = {
        [] { return QStyleFactory::create(QStringLiteral("Fusion")); },
        [] { return QStyleFactory::create(QStringLiteral("Windows")); },
        [] { return new PopupMenuListStyle; },
    };
    for (const auto& makeStyle : styles) {
        // QApplication takes ownership of the style, and a new one is made for each pass.
        QApplication::setStyle(makeStyle());
        // Fewer entries than the 16 a drop-down shows, and more.
        for (const int entries : {5, 30}) {
            SCOPED_TRACE(QApplication::style()->name().toStdString() + ", " +
                         std::to_string(entries) + " entries");
            QWidget host;
            host.resize(400, 300);
            QStringList texts;
            for (int i = 0; i < entries; ++i) texts << QStringLiteral("項目 %1").arg(i);
            auto make = [&](bool byQt, int top) {
                auto* list = new QComboBox(&host);
                if (byQt) {
                    list->setEditable(true);
                    // The completer is removed so that Qt's list matches the window's, which must
                    // have none.
                    list->setCompleter(nullptr);
                } else {
                    MakeEditable(*list);
                }
                list->setMaxVisibleItems(16);
                list->addItems(texts);
                list->setGeometry(10, top, 150, 22);
                return list;
            };
            // Both lists get the same geometry in the same host, so their drop-downs are expected
            // to open in the same screen place.
            QComboBox* qt = make(true, 10);
            QComboBox* ours = make(false, 10);
            host.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
            EXPECT_TRUE(ours->isEditable());
            EXPECT_EQ(ours->completer(), nullptr);
            EXPECT_EQ(ours->lineEdit()->geometry(), qt->lineEdit()->geometry());
            struct Opened {
                QRect place;
                QImage pixels;
                Qt::ScrollBarPolicy scrollBar;
                bool tracksMouse;
            };
            // Each drop-down is closed before the other list opens, so each grab shows only one
            // drop-down.
            auto open = [](QComboBox& list) {
                list.showPopup();
                QWidget* dropDown = list.view()->window();
                EXPECT_TRUE(QTest::qWaitForWindowExposed(dropDown));
                Opened opened{dropDown->geometry(), dropDown->grab().toImage(),
                              list.view()->verticalScrollBarPolicy(),
                              list.view()->hasMouseTracking()};
                list.hidePopup();
                return opened;
            };
            const Opened expected = open(*qt);
            const Opened actual = open(*ours);
            EXPECT_EQ(actual.place, expected.place);
            EXPECT_EQ(actual.scrollBar, expected.scrollBar);
            EXPECT_EQ(actual.tracksMouse, expected.tracksMouse);
            // The two drop-downs are compared pixel for pixel.
            EXPECT_TRUE(actual.pixels == expected.pixels);
        }
    }
    // Restores the style the tests started with, so later tests are not affected.
    QApplication::setStyle(startStyle);
}

TEST_F(WindowTest, CtrlTabStepsThroughTheTabsBothWays) {
    // The window has to be active to receive the key events sent to it.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(window.tabs()->currentIndex(), 1);
    QTest::keyClick(&window, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    // From tab 1, two backward steps go to tab 0 and then wrap around to the last tab, 7.
    QTest::keyClick(&window, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window.tabs()->currentIndex(), 7);
}

TEST_F(WindowTest, MenusCarryTheirAccessKeysAndNoShortcuts) {
    struct Entry {
        const char* menu;
        const char* menuCaption;
        const char* action;
        const char* actionCaption;
    };
    const Entry entries[] = {
        {"IDMFile", "ファイル(&F)", "IDMExit", "終了(&E)"},
        {"IDMEdit", "編集(&E)", "IDMPreview", "プレビュー更新(&P)"},
        {"IDMEdit", "編集(&E)", "IDMSource", "ソース作成(&S)"},
        {"IDMHelp", "ヘルプ(&H)", "IDMVersion", "バージョン(&V)"},
    };
    QStringList menuOrder;
    for (QAction* action : window.menuBar()->actions()) menuOrder << action->menu()->objectName();
    // The menu bar must hold exactly these four menus in this order, including the View menu,
    // which has no entries checked below.
    EXPECT_EQ(menuOrder, QStringList({"IDMFile", "IDMEdit", "IDMView", "IDMHelp"}));
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.action);
        auto* menu = window.findChild<QMenu*>(e.menu);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->title(), e.menuCaption);
        auto* action = window.findChild<QAction*>(e.action);
        ASSERT_NE(action, nullptr);
        // Each action has to sit in its own menu, not just exist somewhere in the window.
        EXPECT_TRUE(menu->actions().contains(action));
        EXPECT_EQ(action->text(), e.actionCaption);
        // Menu entries are reached only through their & access keys, never through a shortcut.
        EXPECT_TRUE(action->shortcut().isEmpty());
    }
}

}  // namespace
}  // namespace tavisko::ui
