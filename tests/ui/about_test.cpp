// The About box: its content, the centring on the outer width, and how it
// opens and closes.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ui/about_box.h"
#include "ui/main_window.h"
#include "window_test_support.h"

namespace tavisko::ui {
namespace {

using test::Find;

struct Centred {
    const char* name;
    int width;       // twips
    int leftAt3885;  // twips, for an outer width of 3885
};
const Centred CentredControls[] = {
    {"Label1", 1600, 1142}, {"Label2", 855, 1515},    {"Label3", 555, 1665},
    {"Text1", 2775, 555},   {"Command1", 1400, 1242},
};

TEST(AboutBoxTest, LeftEdgesFollowTheOuterWidth) {
    AboutBox box;
    box.centreControls(3885);
    for (const Centred& c : CentredControls) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AboutBox::CentredLeft(3885, c.width), c.leftAt3885);
        const QWidget* control = Find(box, c.name);
        ASSERT_NE(control, nullptr);
        // Label1 .. Text1 lie in Frame1, whose left edge is 0.
        EXPECT_EQ(control->mapTo(&box, QPoint(0, 0)).x(), (c.leftAt3885 + 7) / 15);
    }
}

TEST(AboutBoxTest, ShowsProductVersionMakerAndAddress) {
    AboutBox box;
    EXPECT_EQ(box.windowTitle(), "バージョン情報");
    EXPECT_EQ(box.size(), QSize(3795 / 15, 2115 / 15));
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    EXPECT_FALSE(box.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(box.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(box.windowFlags().testFlag(Qt::WindowCloseButtonHint));

    auto* title = Find<QLabel>(box, "Label1");
    EXPECT_EQ(title->text(), "Tavisko");
    EXPECT_TRUE(title->font().bold());
    EXPECT_EQ(title->font().pointSize(), 18);
    EXPECT_EQ(Find<QLabel>(box, "Label2")->text(), "Version 1.0");
    EXPECT_EQ(Find<QLabel>(box, "Label3")->text(), "Orvane");
    auto* address = Find<QLineEdit>(box, "Text1");
    EXPECT_TRUE(QUrl(address->text()).host().endsWith("example.com"));
    EXPECT_FALSE(address->isReadOnly());
    EXPECT_FALSE(address->hasFrame());
    EXPECT_DOUBLE_EQ(address->font().pointSizeF(), 8.25);
    EXPECT_FALSE(Find<QPushButton>(box, "Command1")->isDefault());
    EXPECT_EQ(Find<QGroupBox>(box, "Frame1")->title(), "");
}

TEST(AboutBoxTest, CentresOnTheWidthItHasWhenShown) {
    AboutBox box;
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const int outer = box.frameGeometry().width() * 15;
    for (const Centred& c : CentredControls) {
        SCOPED_TRACE(c.name);
        // The worked figure for 3885 (W div 2 = 1942), moved by the change
        // in W div 2.
        const int left = c.leftAt3885 + (outer / 2 - 1942);
        EXPECT_EQ(Find(box, c.name)->mapTo(&box, QPoint(0, 0)).x(), (left + 7) / 15);
    }
}

class AboutFromMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The web view comes right after the window's first paint.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Find(window, "WebBrowser1") != nullptr; }));
    }
    // Opens the box from the Help menu and runs steps in it while it is open;
    // returns once the box has closed.
    void OpenAbout(std::function<void(AboutBox&)> steps) {
        bool ran = false;
        test::OnNextModal([&](QWidget& modal) {
            auto* box = qobject_cast<AboutBox*>(&modal);
            ASSERT_NE(box, nullptr);
            ran = true;
            steps(*box);
        });
        window.findChild<QAction*>("IDMVersion")->trigger();
        EXPECT_TRUE(ran);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    MainWindow window;
};

TEST_F(AboutFromMenuTest, OkEnterAndTheCloseBoxCloseItEscDoesNot) {
    OpenAbout([](AboutBox& box) {
        EXPECT_TRUE(box.isModal());
        EXPECT_TRUE(Find(box, "Command1")->hasFocus());
        QTest::keyClick(&box, Qt::Key_Escape);
        EXPECT_TRUE(box.isVisible());
        QTest::mouseClick(Find(box, "Command1"), Qt::LeftButton);
    });
    OpenAbout([](AboutBox& box) {
        // Tab leads from the button to the address and back.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(Find(box, "Text1")->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(box.isVisible());  // Enter in the address does nothing
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(Find(box, "Command1")->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    OpenAbout([](AboutBox& box) { box.close(); });
    // The main window takes input again.
    QTest::mouseClick(window.findChild<QWidget*>("T_Option1(0)"), Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_TRUE(window.findChild<QAbstractButton*>("T_Option1(0)")->isChecked());
}

TEST_F(AboutFromMenuTest, TypedAddressIsGoneAtTheNextOpening) {
    QString designed;
    OpenAbout([&](AboutBox& box) {
        auto* address = Find<QLineEdit>(box, "Text1");
        designed = address->text();
        QTest::keyClicks(address, "changed");
        box.close();
    });
    OpenAbout([&](AboutBox& box) {
        EXPECT_EQ(Find<QLineEdit>(box, "Text1")->text(), designed);
        box.close();
    });
}

}  // namespace
}  // namespace tavisko::ui
