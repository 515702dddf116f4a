// What a screen reader learns of the window: every control's accessible
// name, read from the accessibility tree, names that are all different, and
// the labels that caption a field as its buddy.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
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

// Every named control of the window and its name as a user reads the window:
// the frame's caption, the row's caption and, in rows of several, the column.
// Written out from the captions on the screen, one entry per control.
const std::pair<const char*, const char*> ExpectedNames[] = {
    // 文字: the scope options, then the same rows in the frames for the body
    // and for tables.
    {"T_Option1(1)", "文字 適応範囲 本文・テーブル同一設定"},
    {"T_Option1(0)", "文字 適応範囲 本文・テーブル別設定"},
    {"T_Cmb_Font(0)", "本文＆テーブル内 フォント"},
    {"T_Cmb_FontSize1(0)", "本文＆テーブル内 大きさ"},
    {"T_Cmb_FontSize2(0)", "本文＆テーブル内 大きさ 単位"},
    {"T_T_Color(0)", "本文＆テーブル内 色"},
    {"T_Lbl_ColorSelect(0)", "本文＆テーブル内 色 色選択"},
    {"T_Check_Bold(0)", "本文＆テーブル内 属性 太字"},
    {"T_Check_Italic(0)", "本文＆テーブル内 属性 斜体"},
    {"T_Cmb_Font(1)", "テーブル内 フォント"},
    {"T_Cmb_FontSize1(1)", "テーブル内 大きさ"},
    {"T_Cmb_FontSize2(1)", "テーブル内 大きさ 単位"},
    {"T_T_Color(1)", "テーブル内 色"},
    {"T_Lbl_ColorSelect(1)", "テーブル内 色 色選択"},
    {"T_Check_Bold(1)", "テーブル内 属性 太字"},
    {"T_Check_Italic(1)", "テーブル内 属性 斜体"},
    // リンク: four frames, one per link state, with the same rows.
    {"L_T_Color(0)", "未訪問 文字色"},
    {"L_Lbl_ColorSelect(0)", "未訪問 文字色 色選択"},
    {"L_Check_Bold(0)", "未訪問 属性 太字"},
    {"L_Check_Italic(0)", "未訪問 属性 斜体"},
    {"L_Check_OverLine(0)", "未訪問 修飾 上線"},
    {"L_Check_UnderLine(0)", "未訪問 修飾 下線"},
    {"L_Check_CenterLine(0)", "未訪問 修飾 打消線"},
    {"L_T_BColor(0)", "未訪問 背景色"},
    {"L_Lbl_BColorSelect(0)", "未訪問 背景色 色選択"},
    {"L_T_Color(1)", "訪問済み 文字色"},
    {"L_Lbl_ColorSelect(1)", "訪問済み 文字色 色選択"},
    {"L_Check_Bold(1)", "訪問済み 属性 太字"},
    {"L_Check_Italic(1)", "訪問済み 属性 斜体"},
    {"L_Check_OverLine(1)", "訪問済み 修飾 上線"},
    {"L_Check_UnderLine(1)", "訪問済み 修飾 下線"},
    {"L_Check_CenterLine(1)", "訪問済み 修飾 打消線"},
    {"L_T_BColor(1)", "訪問済み 背景色"},
    {"L_Lbl_BColorSelect(1)", "訪問済み 背景色 色選択"},
    {"L_T_Color(2)", "訪問中 文字色"},
    {"L_Lbl_ColorSelect(2)", "訪問中 文字色 色選択"},
    {"L_Check_Bold(2)", "訪問中 属性 太字"},
    {"L_Check_Italic(2)", "訪問中 属性 斜体"},
    {"L_Check_OverLine(2)", "訪問中 修飾 上線"},
    {"L_Check_UnderLine(2)", "訪問中 修飾 下線"},
    {"L_Check_CenterLine(2)", "訪問中 修飾 打消線"},
    {"L_T_BColor(2)", "訪問中 背景色"},
    {"L_Lbl_BColorSelect(2)", "訪問中 背景色 色選択"},
    {"L_T_Color(3)", "カーソルが触れた時 文字色"},
    {"L_Lbl_ColorSelect(3)", "カーソルが触れた時 文字色 色選択"},
    {"L_Check_Bold(3)", "カーソルが触れた時 属性 太字"},
    {"L_Check_Italic(3)", "カーソルが触れた時 属性 斜体"},
    {"L_Check_OverLine(3)", "カーソルが触れた時 修飾 上線"},
    {"L_Check_UnderLine(3)", "カーソルが触れた時 修飾 下線"},
    {"L_Check_CenterLine(3)", "カーソルが触れた時 修飾 打消線"},
    {"L_T_BColor(3)", "カーソルが触れた時 背景色"},
    {"L_Lbl_BColorSelect(3)", "カーソルが触れた時 背景色 色選択"},
    // テーブル: the outer border and the cell border.
    {"Ta_T_Color(0)", "外枠 枠の色"},
    {"Ta_Lbl_ColorSelect(0)", "外枠 枠の色 色選択"},
    {"Ta_Cmb_Width1(0)", "外枠 枠の太さ"},
    {"Ta_Cmb_Width2(0)", "外枠 枠の太さ 単位"},
    {"Ta_Cmb_Style(0)", "外枠 枠のスタイル"},
    {"Ta_Cmb_Margin1(0)", "外枠 枠の外の余白"},
    {"Ta_Cmb_Margin2(0)", "外枠 枠の外の余白 単位"},
    {"Ta_Cmb_Padding1(0)", "外枠 枠の内の余白"},
    {"Ta_Cmb_Padding2(0)", "外枠 枠の内の余白 単位"},
    {"Ta_T_BColor(0)", "外枠 背景色"},
    {"Ta_Lbl_BColorSelect(0)", "外枠 背景色 色選択"},
    {"Ta_T_Color(1)", "セル枠 枠の色"},
    {"Ta_Lbl_ColorSelect(1)", "セル枠 枠の色 色選択"},
    {"Ta_Cmb_Width1(1)", "セル枠 枠の太さ"},
    {"Ta_Cmb_Width2(1)", "セル枠 枠の太さ 単位"},
    {"Ta_Cmb_Style(1)", "セル枠 枠のスタイル"},
    {"Ta_Cmb_Margin1(1)", "セル枠 枠の外の余白"},
    {"Ta_Cmb_Margin2(1)", "セル枠 枠の外の余白 単位"},
    {"Ta_Cmb_Padding1(1)", "セル枠 枠の内の余白"},
    {"Ta_Cmb_Padding2(1)", "セル枠 枠の内の余白 単位"},
    {"Ta_T_BColor(1)", "セル枠 背景色"},
    {"Ta_Lbl_BColorSelect(1)", "セル枠 背景色 色選択"},
    // 背景: the two position rows under 画像表示位置 read as their own
    // captions, 横方向 and 縦方向.
    {"BG_T_Color", "背景 色"},
    {"BG_Lbl_ColorSelect", "背景 色 色選択"},
    {"BG_T_Image", "背景 画像(URL)"},
    {"BG_Op_ImgSet1(0)", "背景 画像の並べ方 敷き詰める"},
    {"BG_Op_ImgSet1(1)", "背景 画像の並べ方 横に並べる"},
    {"BG_Op_ImgSet1(2)", "背景 画像の並べ方 縦に並べる"},
    {"BG_Op_ImgSet1(3)", "背景 画像の並べ方 １つだけ表示"},
    {"BG_Op_ImgSet2Side(0)", "背景 横方向 左"},
    {"BG_Op_ImgSet2Side(1)", "背景 横方向 中"},
    {"BG_Op_ImgSet2Side(2)", "背景 横方向 右"},
    {"BG_Op_ImgSet2Length(0)", "背景 縦方向 上"},
    {"BG_Op_ImgSet2Length(1)", "背景 縦方向 中"},
    {"BG_Op_ImgSet2Length(2)", "背景 縦方向 下"},
    {"BG_Op_Scroll(0)", "背景 スクロール 背景スクロールする"},
    {"BG_Op_Scroll(1)", "背景 スクロール 背景スクロールしない"},
    // スクロールバー: the frame reads as the tab's caption, without the note
    // in brackets that its own caption carries.
    {"Bar_T_Color(0)", "スクロールバー 基本色"},
    {"Bar_Lbl_ColorSelect(0)", "スクロールバー 基本色 色選択"},
    {"Bar_T_Color(1)", "スクロールバー バーの色"},
    {"Bar_Lbl_ColorSelect(1)", "スクロールバー バーの色 色選択"},
    {"Bar_T_Color(2)", "スクロールバー 背景の色"},
    {"Bar_Lbl_ColorSelect(2)", "スクロールバー 背景の色 色選択"},
    {"Bar_T_Color(3)", "スクロールバー 矢印の色"},
    {"Bar_Lbl_ColorSelect(3)", "スクロールバー 矢印の色 色選択"},
    {"Bar_T_Color(4)", "スクロールバー 左・上枠外側の色"},
    {"Bar_Lbl_ColorSelect(4)", "スクロールバー 左・上枠外側の色 色選択"},
    {"Bar_T_Color(5)", "スクロールバー 左・上枠内側の色"},
    {"Bar_Lbl_ColorSelect(5)", "スクロールバー 左・上枠内側の色 色選択"},
    {"Bar_T_Color(6)", "スクロールバー 右・下枠外側の色"},
    {"Bar_Lbl_ColorSelect(6)", "スクロールバー 右・下枠外側の色 色選択"},
    {"Bar_T_Color(7)", "スクロールバー 右・下枠内側の色"},
    {"Bar_Lbl_ColorSelect(7)", "スクロールバー 右・下枠内側の色 色選択"},
    // その他: spacing, cursors, the page border and the shift of links.
    {"Oth_Cmb_LSpase1(0)", "間隔 行間"},
    {"Oth_Cmb_LSpase2(0)", "間隔 行間 単位"},
    {"Oth_Cmb_LSpase1(1)", "間隔 字間"},
    {"Oth_Cmb_LSpase2(1)", "間隔 字間 単位"},
    {"Oth_Cmb_Mouse(0)", "マウスカーソル 通常"},
    {"Oth_Cmb_Mouse(1)", "マウスカーソル リンク"},
    {"Oth_Cmb_Margin1", "全体枠 余白"},
    {"Oth_Cmb_Margin2", "全体枠 余白 単位"},
    {"Oth_Op_Border(0)", "全体枠 枠 枠なし"},
    {"Oth_Op_Border(1)", "全体枠 枠 枠あり"},
    {"Oth_T_Color", "全体枠 枠の色"},
    {"Oth_Lbl_ColorSelect", "全体枠 枠の色 色選択"},
    {"Oth_Cmb_BWidth1", "全体枠 枠の太さ"},
    {"Oth_Cmb_BWidth2", "全体枠 枠の太さ 単位"},
    {"Oth_Cmb_BStyle", "全体枠 枠のスタイル"},
    {"Oth_Cmb_LinkZure1(0)", "リンク接触時の文字・画像のずれ 上"},
    {"Oth_Cmb_LinkZure2(0)", "リンク接触時の文字・画像のずれ 上 単位"},
    {"Oth_Cmb_LinkZure1(1)", "リンク接触時の文字・画像のずれ 下"},
    {"Oth_Cmb_LinkZure2(1)", "リンク接触時の文字・画像のずれ 下 単位"},
    {"Oth_Cmb_LinkZure1(2)", "リンク接触時の文字・画像のずれ 右"},
    {"Oth_Cmb_LinkZure2(2)", "リンク接触時の文字・画像のずれ 右 単位"},
    {"Oth_Cmb_LinkZure1(3)", "リンク接触時の文字・画像のずれ 左"},
    {"Oth_Cmb_LinkZure2(3)", "リンク接触時の文字・画像のずれ 左 単位"},
    // プレビュー, ソース and the buttons below the tabs.
    {"WebBrowser1", "プレビュー"},
    {"T_Source", "ソース"},
    {"Web_Cmd_View", "プレビュー更新"},
    {"Cmd_Source", "ソース作成"},
    {"Cmd_End", "終了"},
};

TEST_F(AccessibleNamesTest, ControlsAreNamedByFrameRowAndColumn) {
    for (const auto& [control, name] : ExpectedNames) {
        SCOPED_TRACE(control);
        QWidget* widget = Find(window, control);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(TreeName(*widget).toStdString(), name);
    }
}

// A control added later without an entry above fails here: the table holds
// every control that Tab reaches and every control given a name of its own,
// but for frames, which read as their captions.
TEST_F(AccessibleNamesTest, TheTableHoldsEveryNamedControl) {
    std::set<QString> named;
    for (QWidget* control : TabStops()) named.insert(control->objectName());
    QTabBar* strip = window.tabs()->tabBar();
    for (QWidget* w : window.centralWidget()->findChildren<QWidget*>()) {
        if (w->accessibleName().isEmpty() || qobject_cast<QGroupBox*>(w) != nullptr) continue;
        if (qobject_cast<QComboBox*>(w->parentWidget()) != nullptr) continue;
        if (w == strip || strip->isAncestorOf(w)) continue;
        named.insert(w->objectName());
    }
    std::set<QString> listed;
    for (const auto& [control, name] : ExpectedNames) {
        EXPECT_TRUE(listed.insert(control).second) << control << " is listed twice";
    }
    QStringList missing;
    QStringList extra;
    for (const QString& control : named) {
        if (listed.count(control) == 0) missing << control;
    }
    for (const QString& control : listed) {
        if (named.count(control) == 0) extra << control;
    }
    EXPECT_TRUE(missing.isEmpty()) << "not in the table: " << missing.join(", ").toStdString();
    EXPECT_TRUE(extra.isEmpty()) << "not named in the window: " << extra.join(", ").toStdString();
    // 128 settings controls, 24 swatches among them, the preview view, the
    // source box and the three buttons.
    EXPECT_EQ(listed.size(), 128u + 1 + 1 + 3);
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
