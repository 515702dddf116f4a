// What a screen reader learns of the window: every control's accessible
// name, read from the accessibility tree, names that are all different, and
// the labels that caption a field as its buddy.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QWebEngineView>
#include <functional>
#include <map>
#include <set>

#include "ui/main_window.h"
#include "ui/tab_container.h"
#include "window_test_support.h"

namespace tavisko::ui {
namespace {

using test::Find;

class AccessibleNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The web view comes right after the window's first paint.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Find(window, "WebBrowser1") != nullptr; }));
    }

    // The name the accessibility tree gives a control; for an editable
    // list, the name of its line edit, which takes the list's focus.
    static QString TreeName(QWidget& control) {
        QWidget* focused = &control;
        if (auto* list = qobject_cast<QComboBox*>(&control)) focused = list->lineEdit();
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(focused);
        return node == nullptr ? QString() : node->text(QAccessible::Name);
    }

    // Every control of the window that the Tab key can reach, but for the
    // inner parts of lists and of the web view, and the tab strip with its
    // buttons, whose tabs are named by their captions. Open lists are windows
    // of their own.
    std::vector<QWidget*> TabStops() {
        auto* view = Find(window, "WebBrowser1");
        std::vector<QWidget*> stops;
        for (QWidget* w : window.centralWidget()->findChildren<QWidget*>()) {
            if ((w->focusPolicy() & Qt::TabFocus) == 0 || w->window() != &window) continue;
            if (qobject_cast<QComboBox*>(w->parentWidget()) != nullptr) continue;
            if (w == window.tabs()->tabBar()) continue;
            if (view->isAncestorOf(w) || window.tabs()->tabBar()->isAncestorOf(w)) continue;
            stops.push_back(w);
        }
        return stops;
    }

    MainWindow window;
};

TEST_F(AccessibleNamesTest, ControlsAreNamedByFrameRowAndColumn) {
    const std::pair<const char*, const char*> names[] = {
        // 文字
        {"T_Option1(1)", "文字 適応範囲 本文・テーブル同一設定"},
        {"T_Option1(0)", "文字 適応範囲 本文・テーブル別設定"},
        {"T_Cmb_Font(0)", "本文＆テーブル内 フォント"},
        {"T_Cmb_FontSize1(0)", "本文＆テーブル内 大きさ"},
        {"T_Cmb_FontSize2(0)", "本文＆テーブル内 大きさ 単位"},
        {"T_T_Color(0)", "本文＆テーブル内 色"},
        {"T_Lbl_ColorSelect(0)", "本文＆テーブル内 色 色選択"},
        {"T_Check_Bold(0)", "本文＆テーブル内 属性 太字"},
        {"T_Cmb_FontSize2(1)", "テーブル内 大きさ 単位"},
        {"T_Lbl_ColorSelect(1)", "テーブル内 色 色選択"},
        {"T_Check_Italic(1)", "テーブル内 属性 斜体"},
        // リンク
        {"L_T_Color(0)", "未訪問 文字色"},
        {"L_Lbl_ColorSelect(0)", "未訪問 文字色 色選択"},
        {"L_Check_Bold(1)", "訪問済み 属性 太字"},
        {"L_Check_OverLine(2)", "訪問中 修飾 上線"},
        {"L_Check_CenterLine(2)", "訪問中 修飾 打消線"},
        {"L_T_BColor(3)", "カーソルが触れた時 背景色"},
        {"L_Lbl_BColorSelect(3)", "カーソルが触れた時 背景色 色選択"},
        // テーブル
        {"Ta_T_Color(0)", "外枠 枠の色"},
        {"Ta_Lbl_ColorSelect(0)", "外枠 枠の色 色選択"},
        {"Ta_Cmb_Width1(1)", "セル枠 枠の太さ"},
        {"Ta_Cmb_Width2(1)", "セル枠 枠の太さ 単位"},
        {"Ta_Cmb_Style(0)", "外枠 枠のスタイル"},
        {"Ta_Cmb_Margin1(1)", "セル枠 枠の外の余白"},
        {"Ta_Cmb_Padding2(0)", "外枠 枠の内の余白 単位"},
        {"Ta_T_BColor(1)", "セル枠 背景色"},
        {"Ta_Lbl_BColorSelect(1)", "セル枠 背景色 色選択"},
        // 背景
        {"BG_T_Color", "背景 色"},
        {"BG_Lbl_ColorSelect", "背景 色 色選択"},
        {"BG_T_Image", "背景 画像(URL)"},
        {"BG_Op_ImgSet1(0)", "背景 画像の並べ方 敷き詰める"},
        {"BG_Op_ImgSet1(3)", "背景 画像の並べ方 １つだけ表示"},
        {"BG_Op_ImgSet2Side(1)", "背景 横方向 中"},
        {"BG_Op_ImgSet2Length(1)", "背景 縦方向 中"},
        {"BG_Op_Scroll(1)", "背景 スクロール 背景スクロールしない"},
        // スクロールバー
        {"Bar_T_Color(0)", "スクロールバー 基本色"},
        {"Bar_Lbl_ColorSelect(0)", "スクロールバー 基本色 色選択"},
        {"Bar_T_Color(7)", "スクロールバー 右・下枠内側の色"},
        // その他
        {"Oth_Cmb_LSpase1(0)", "間隔 行間"},
        {"Oth_Cmb_LSpase2(1)", "間隔 字間 単位"},
        {"Oth_Cmb_Mouse(0)", "マウスカーソル 通常"},
        {"Oth_Cmb_Mouse(1)", "マウスカーソル リンク"},
        {"Oth_Cmb_Margin1", "全体枠 余白"},
        {"Oth_Cmb_Margin2", "全体枠 余白 単位"},
        {"Oth_Op_Border(0)", "全体枠 枠 枠なし"},
        {"Oth_Op_Border(1)", "全体枠 枠 枠あり"},
        {"Oth_T_Color", "全体枠 枠の色"},
        {"Oth_Lbl_ColorSelect", "全体枠 枠の色 色選択"},
        {"Oth_Cmb_BWidth2", "全体枠 枠の太さ 単位"},
        {"Oth_Cmb_BStyle", "全体枠 枠のスタイル"},
        {"Oth_Cmb_LinkZure1(0)", "リンク接触時の文字・画像のずれ 上"},
        {"Oth_Cmb_LinkZure2(3)", "リンク接触時の文字・画像のずれ 左 単位"},
        // プレビュー, ソース and the buttons
        {"WebBrowser1", "プレビュー"},
        {"T_Source", "ソース"},
        {"Web_Cmd_View", "プレビュー更新"},
        {"Cmd_Source", "ソース作成"},
        {"Cmd_End", "終了"},
    };
    for (const auto& [control, name] : names) {
        SCOPED_TRACE(control);
        QWidget* widget = Find(window, control);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(TreeName(*widget), name);
    }
}

TEST_F(AccessibleNamesTest, EveryTabStopHasANameOfItsOwn) {
    std::map<QString, QString> owners;  // name -> control
    int stops = 0;
    for (QWidget* control : TabStops()) {
        SCOPED_TRACE(control->objectName().toStdString());
        const QString name = TreeName(*control);
        EXPECT_FALSE(name.isEmpty());
        const auto [at, added] = owners.emplace(name, control->objectName());
        EXPECT_TRUE(added) << name.toStdString() << " also names " << at->second.toStdString();
        ++stops;
    }
    // 128 settings controls, 24 swatches among them, the source box and the
    // three buttons.
    EXPECT_EQ(stops, 128 + 1 + 3);
}

TEST_F(AccessibleNamesTest, NamesReachTheTreeFromTheWindow) {
    std::set<QString> reached;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        reached.insert(node->text(QAccessible::Name));
        for (int i = 0; i < node->childCount(); ++i) {
            if (QAccessibleInterface* child = node->child(i)) walk(child);
        }
    };
    walk(QAccessible::queryAccessibleInterface(&window));
    for (const char* name :
         {"未訪問 文字色 色選択", "スクロールバー 基本色", "本文＆テーブル内 大きさ 単位",
          "背景 縦方向 中", "ソース", "プレビュー"}) {
        EXPECT_EQ(reached.count(name), 1u) << name;
    }
    // The swatch reads as a button that can take the focus.
    QAccessibleInterface* swatch =
        QAccessible::queryAccessibleInterface(Find(window, "BG_Lbl_ColorSelect"));
    EXPECT_EQ(swatch->role(), QAccessible::Button);
    EXPECT_TRUE(swatch->state().focusable);
    // A frame inside a frame reads as its own caption, not its outer one's.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Find(window, "Frame_L_Link3"))
                  ->text(QAccessible::Name),
              "訪問中");
}

TEST_F(AccessibleNamesTest, BodyFrameNamesFollowItsCaption) {
    auto* unit = Find(window, "T_Cmb_FontSize2(0)");
    auto* table = Find(window, "T_Cmb_FontSize2(1)");
    Find<QRadioButton>(window, "T_Option1(0)")->setChecked(true);
    EXPECT_EQ(TreeName(*unit), "本文 大きさ 単位");
    EXPECT_EQ(TreeName(*Find(window, "T_Lbl_ColorSelect(0)")), "本文 色 色選択");
    EXPECT_EQ(TreeName(*table), "テーブル内 大きさ 単位");
    Find<QRadioButton>(window, "T_Option1(1)")->setChecked(true);
    EXPECT_EQ(TreeName(*unit), "本文＆テーブル内 大きさ 単位");
}

TEST_F(AccessibleNamesTest, RowLabelsAreBuddiesOfTheirFirstField) {
    const std::pair<const char*, const char*> buddies[] = {
        {"T_Lbl_Option1", "T_Option1(1)"},
        {"T_Lbl_FontSize(0)", "T_Cmb_FontSize1(0)"},
        {"T_Lbl_At(1)", "T_Check_Bold(1)"},
        {"L_Lbl_BColor(2)", "L_T_BColor(2)"},
        {"Ta_Lbl_Padding(1)", "Ta_Cmb_Padding1(1)"},
        {"BG_Lbl_Image", "BG_T_Image"},
        {"BG_Lbl_ImgSet1", "BG_Op_ImgSet1(0)"},
        {"BG_Lbl_ImgSet2Length", "BG_Op_ImgSet2Length(0)"},
        {"BG_Lbl_ImgSet2", ""},  // heads two rows, each with a label of its own
        {"Bar_Lbl(5)", "Bar_T_Color(5)"},
        {"Oth_Lbl_Border", "Oth_Op_Border(0)"},
        {"Oth_Lbl_LinkZure(3)", "Oth_Cmb_LinkZure1(3)"},
        {"Oth_Lbl_LinkZureNote", ""},
    };
    for (const auto& [label, field] : buddies) {
        SCOPED_TRACE(label);
        QWidget* buddy = Find<QLabel>(window, label)->buddy();
        EXPECT_EQ(buddy == nullptr ? QString() : buddy->objectName(), field);
    }
    // The tree relates a field to the label beside it.
    QAccessibleInterface* field =
        QAccessible::queryAccessibleInterface(Find(window, "L_T_BColor(2)"));
    const auto labels = field->relations(QAccessible::Label);
    QStringList labelNames;
    for (const auto& label : labels) labelNames << label.first->text(QAccessible::Name);
    labelNames.sort();
    EXPECT_EQ(labelNames, QStringList({"背景色", "訪問中"}));
}

}  // namespace
}  // namespace tavisko::ui
