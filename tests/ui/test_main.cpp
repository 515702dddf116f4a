// The widget tests need the application object before any test runs, and
// each test's waits for modal boxes end with the test; a box left open
// fails its test rather than blocking it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "ui/web_module.h"
#include "ui/web_sandbox.h"
#include "window_test_support.h"

namespace {

class CancelWaitsAtTestEnd : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        tavisko::ui::test::CancelPendingModalActions();
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    tavisko::ui::PrepareLinkedWebEngine();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tavisko::ui::UseWebViews(*tavisko_web_views());
    // No window test ends the program into the user's own state folder.
    QTemporaryDir state;
    qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new CancelWaitsAtTestEnd);
    tavisko::ui::test::FailModalsLeftOpen();
    return RUN_ALL_TESTS();
}
