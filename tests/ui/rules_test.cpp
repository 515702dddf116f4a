// The four enabling rules, driven by clicks and typing as a user would.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <map>
#include <vector>

#include "ui/main_window.h"
#include "ui/tab_container.h"
#include "window_test_support.h"

namespace tavisko::ui {
namespace {

using test::Find;
using Names = std::vector<QString>;

// Each of these controls is enabled only while Oth_Op_Border(1) is chosen; switching to
// Oth_Op_Border(0) disables the whole group at once.
const Names BorderControls = {
    "Oth_Lbl_BColor",  "Oth_T_Color",     "Oth_Lbl_ColorSelect", "Oth_Lbl_BWidth",
    "Oth_Cmb_BWidth1", "Oth_Cmb_BWidth2", "Oth_Lbl_BStyle",      "Oth_Cmb_BStyle",
};
// The padding controls and the two border options themselves, which stay enabled whichever border
// option is chosen.
const Names PaddingAndBorderChoice = {
    "Oth_Lbl_Padding", "Oth_Cmb_Margin1",  "Oth_Cmb_Margin2",
    "Oth_Lbl_Border",  "Oth_Op_Border(0)", "Oth_Op_Border(1)",
};
// Enabled exactly while BG_T_Image holds any text; a lone space is enough.
const Names ArrangementAndScroll = {
    "BG_Lbl_ImgSet1",   "BG_Op_ImgSet1(0)", "BG_Op_ImgSet1(1)", "BG_Op_ImgSet1(2)",
    "BG_Op_ImgSet1(3)", "BG_Lbl_Scroll",    "BG_Op_Scroll(0)",  "BG_Op_Scroll(1)",
};
// The position caption is enabled whenever the chosen arrangement uses at least one of the two
// position groups below.
const Names PositionCaption = {"BG_Lbl_ImgSet2"};
const Names Horizontal = {"BG_Lbl_ImgSet2Side", "BG_Op_ImgSet2Side(0)", "BG_Op_ImgSet2Side(1)",
                          "BG_Op_ImgSet2Side(2)"};
const Names Vertical = {"BG_Lbl_ImgSet2Length", "BG_Op_ImgSet2Length(0)", "BG_Op_ImgSet2Length(1)",
                        "BG_Op_ImgSet2Length(2)"};
// The table frame and its text controls, enabled only while T_Option1(0) (separate settings) is
// chosen.
const Names TableText = {
    "Frame_T_Table", "T_Lbl_Font(1)",        "T_Lbl_FontSize(1)",  "T_Lbl_Color(1)",
    "T_Lbl_At(1)",   "T_Cmb_Font(1)",        "T_Cmb_FontSize1(1)", "T_Cmb_FontSize2(1)",
    "T_T_Color(1)",  "T_Lbl_ColorSelect(1)", "T_Check_Bold(1)",    "T_Check_Italic(1)",
};
// Body text controls that stay enabled under either text scope.
const Names BodyText = {"T_Cmb_Font(0)", "T_T_Color(0)", "T_Lbl_ColorSelect(0)",
                        "T_Check_Italic(0)"};
// No rule ever enables these, so they stay disabled under every combination the tests try.
const Names NeverEnabled = {"Ta_Lbl_Margin(1)",  "Ta_Cmb_Margin1(1)",  "Ta_Cmb_Margin2(1)",
                            "Ta_Lbl_Padding(0)", "Ta_Cmb_Padding1(0)", "Ta_Cmb_Padding2(0)"};

// Each test gets a new MainWindow as a fixture member, so no choice made in one test carries into
// the next.
class RulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The web view comes right after the window's first paint.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Find(window, "WebBrowser1") != nullptr; }));
    }

    // Checks every named control, so one failure report lists every control that is wrong.
    void ExpectEnabled(const Names& names, bool enabled) {
        for (const QString& name : names) {
            QWidget* control = Find(window, name);
            // A missing control stops this helper's loop but not the calling test, and the
            // streamed name tells which control was not found.
            ASSERT_NE(control, nullptr) << name.toStdString();
            EXPECT_EQ(control->isEnabled(), enabled) << name.toStdString();
        }
    }

    // A click in the middle of an option button, as the mouse gives it.
    void Choose(const QString& option) {
        // Option buttons are looked up by object name, so the click reaches the same button
        // whichever tab is current.
        auto* button = Find<QRadioButton>(window, option);
        ASSERT_NE(button, nullptr) << option.toStdString();
        // The point is 8 px from the left edge and halfway down, so it falls inside the button for
        // any button height and toggles it through the real mouse path.
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
    }

    bool Checked(const QString& option) { return Find<QRadioButton>(window, option)->isChecked(); }

    QLineEdit& ImageField() { return *Find<QLineEdit>(window, "BG_T_Image"); }

    // keyClicks sends one key event per character, so the field's change handling runs once for
    // each character typed.
    void TypeImage(const QString& text) { QTest::keyClicks(&ImageField(), text); }

    // Deletes one character per Backspace until the text is empty, so every intermediate text
    // reaches the rules, down to the last empty one.
    void ClearImage() {
        while (!ImageField().text().isEmpty()) QTest::keyClick(&ImageField(), Qt::Key_Backspace);
    }

    // Every named control's enabled state and the body frame's caption.
    std::map<QString, bool> Snapshot() {
        std::map<QString, bool> states;
        // Only named controls in the central widget are recorded; if two controls share a name,
        // the later one overwrites the earlier entry.
        for (QWidget* control : window.centralWidget()->findChildren<QWidget*>()) {
            if (!control->objectName().isEmpty())
                states[control->objectName()] = control->isEnabled();
        }
        // The body caption is stored as a key, so a change of caption alters the map's keys and
        // makes any comparison of two snapshots fail.
        states[Find<QGroupBox>(window, "Frame_T_Body")->title()] = true;
        return states;
    }

    MainWindow window;
};

TEST_F(RulesTest, BorderChoiceEnablesTheBorderControlsOnly) {
    // Index 5 is the Other tab, where the border controls live.
    window.tabs()->setCurrentIndex(5);
    const std::pair<const char*, bool> steps[] = {
        {"Oth_Op_Border(1)", true},
        {"Oth_Op_Border(1)", true},  // choosing it again changes nothing
        {"Oth_Op_Border(0)", false},
        {"Oth_Op_Border(1)", true},
    };
    // Each step is checked against the state left by the step before it, so re-choosing the chosen
    // option must keep the controls enabled.
    for (const auto& [option, enabled] : steps) {
        SCOPED_TRACE(option);
        Choose(option);
        ExpectEnabled(BorderControls, enabled);
        ExpectEnabled(PaddingAndBorderChoice, true);
    }
}

TEST_F(RulesTest, DisabledBorderControlsKeepTheirValues) {
    window.tabs()->setCurrentIndex(5);
    // The border controls are enabled first so the colour can be typed and the style picked as a
    // user would.
    Choose("Oth_Op_Border(1)");
    QTest::keyClicks(Find<QLineEdit>(window, "Oth_T_Color"), "#123456");
    auto* style = Find<QComboBox>(window, "Oth_Cmb_BStyle");
    // Index 2 is the third entry of the style list; its text is checked after the controls are
    // disabled and enabled again.
    style->setCurrentIndex(2);
    Choose("Oth_Op_Border(0)");
    ExpectEnabled(BorderControls, false);
    Choose("Oth_Op_Border(1)");
    EXPECT_EQ(Find<QLineEdit>(window, "Oth_T_Color")->text(), "#123456");
    EXPECT_EQ(style->currentText(), "枠凹型");
}

TEST_F(RulesTest, ImageTextDecidesArrangementAndScroll) {
    // Index 3 is the background tab.
    window.tabs()->setCurrentIndex(3);
    struct Step {
        const char* type;  // typed after clearing; nullptr clears only
        bool enabled;
    };
    // The steps alternate so that each transition is tested: text to empty and empty to text, with
    // both whitespace and an ordinary file name.
    const Step steps[] = {{" ", true}, {nullptr, false}, {"bg.png", true}, {nullptr, false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.type ? step.type : "(cleared)");
        // Clearing first makes every step start from an empty field, whatever the step before
        // typed.
        ClearImage();
        if (step.type) TypeImage(step.type);
        ExpectEnabled(ArrangementAndScroll, step.enabled);
        // The position controls belong to the arrangement rule alone.
        ExpectEnabled(PositionCaption, false);
        // Arrangement option 0, checked at start, uses neither position group, so both stay
        // disabled even while the image text enables the arrangement options.
        ExpectEnabled(Horizontal, false);
        ExpectEnabled(Vertical, false);
        // The background colour controls are outside the image rule and must stay enabled
        // throughout.
        ExpectEnabled({"BG_T_Color", "BG_Lbl_ColorSelect"}, true);
    }
}

TEST_F(RulesTest, ArrangementEnablesThePositionsItUses) {
    window.tabs()->setCurrentIndex(3);
    // The image text has to be present first, or the arrangement options could not be chosen with
    // the mouse.
    TypeImage("bg.png");
    struct Step {
        int arrangement;
        bool caption, horizontal, vertical;
    };
    // Arrangement 3 uses both positions, 1 only the vertical one, 2 only the horizontal one and 0
    // neither; the final 2 after 0 checks that the position controls are re-enabled.
    const Step steps[] = {
        {3, true, true, true},    {1, true, false, true}, {2, true, true, false},
        {0, false, false, false}, {2, true, true, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.arrangement);
        Choose(QStringLiteral("BG_Op_ImgSet1(%1)").arg(step.arrangement));
        ExpectEnabled(PositionCaption, step.caption);
        ExpectEnabled(Horizontal, step.horizontal);
        ExpectEnabled(Vertical, step.vertical);
        ExpectEnabled(ArrangementAndScroll, true);
    }
}

TEST_F(RulesTest, ClearingTheImageLeavesThePositionsAsTheArrangementSetThem) {
    window.tabs()->setCurrentIndex(3);
    TypeImage("bg.png");
    // Arrangement 3 enables both position groups, so a horizontal choice can be made.
    Choose("BG_Op_ImgSet1(3)");
    Choose("BG_Op_ImgSet2Side(2)");

    // Emptying the image disables the arrangement options but does not re-run the arrangement
    // rule, so the positions keep the state that arrangement 3 gave them.
    ClearImage();
    ExpectEnabled(ArrangementAndScroll, false);
    ExpectEnabled(PositionCaption, true);
    ExpectEnabled(Horizontal, true);
    ExpectEnabled(Vertical, true);

    TypeImage("x");
    ExpectEnabled(ArrangementAndScroll, true);
    // The arrangement choice survived while its option buttons were disabled.
    EXPECT_TRUE(Checked("BG_Op_ImgSet1(3)"));

    // Side by side disables the horizontal position but keeps its choice.
    Choose("BG_Op_ImgSet1(1)");
    ExpectEnabled(Horizontal, false);
    EXPECT_TRUE(Checked("BG_Op_ImgSet2Side(2)"));
}

TEST_F(RulesTest, TextScopeSwitchesTheTableFrameAndTheBodyCaption) {
    auto* body = Find<QGroupBox>(window, "Frame_T_Body");
    // Separate settings enable the table frame and give the body frame its body-only caption.
    Choose("T_Option1(0)");
    EXPECT_EQ(body->title(), "本文");
    ExpectEnabled(TableText, true);
    EXPECT_EQ(Find<QGroupBox>(window, "Frame_T_Table")->title(), "テーブル内");

    // The font list is editable, so text goes into its line edit.
    QTest::keyClicks(Find<QComboBox>(window, "T_Cmb_Font(1)")->lineEdit(), "serif");
    QTest::keyClicks(Find<QLineEdit>(window, "T_T_Color(1)"), "#00FF00");

    Choose("T_Option1(1)");
    EXPECT_EQ(body->title(), "本文＆テーブル内");
    ExpectEnabled(TableText, false);
    ExpectEnabled(BodyText, true);
    // Values typed while the table controls were enabled remain after they are disabled.
    EXPECT_EQ(Find<QComboBox>(window, "T_Cmb_Font(1)")->currentText(), "serif");
    EXPECT_EQ(Find<QLineEdit>(window, "T_T_Color(1)")->text(), "#00FF00");
}

TEST_F(RulesTest, TableColourSwatchOpensTheDialogOnlyWithSeparateSettings) {
    // The swatch is one of the table text controls, which stay disabled while the same-settings
    // option is chosen.
    auto* swatch = Find(window, "T_Lbl_ColorSelect(1)");
    const std::pair<const char*, bool> cases[] = {
        {"T_Option1(1)", false},
        {"T_Option1(0)", true},
    };
    for (const auto& [scope, opens] : cases) {
        SCOPED_TRACE(scope);
        Choose(scope);
        // The watch is made before the click, so it sees any modal box that the click opens during
        // the wait that follows.
        test::ModalWatch watch;
        QTest::mouseClick(swatch, Qt::LeftButton);
        // A fixed 400 ms pause gives a dialog time to appear before the watch is read.
        QTest::qWait(400);
        EXPECT_EQ(watch.appeared(), opens);
    }
}

TEST_F(RulesTest, ChoosingTheChosenOptionChangesNothing) {
    // T_Option1(1) and Oth_Op_Border(0) are the options checked at start, so clicking them again
    // must leave every enabled state and the body caption as they were.
    const auto before = Snapshot();
    Choose("T_Option1(1)");
    window.tabs()->setCurrentIndex(5);
    Choose("Oth_Op_Border(0)");
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(RulesTest, CellMarginAndTablePaddingStayDisabledWhateverIsChosen) {
    Choose("T_Option1(0)");
    window.tabs()->setCurrentIndex(3);
    TypeImage("bg.png");
    // Goes through every arrangement, ending on 0, so each arrangement's rule runs at least once.
    for (int i : {1, 2, 3, 0}) Choose(QStringLiteral("BG_Op_ImgSet1(%1)").arg(i));
    window.tabs()->setCurrentIndex(5);
    Choose("Oth_Op_Border(1)");
    Choose("Oth_Op_Border(0)");
    ExpectEnabled(NeverEnabled, false);
}

}  // namespace
}  // namespace tavisko::ui
