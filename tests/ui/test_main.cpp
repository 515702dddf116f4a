// The widget tests need the application object before any test runs.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/web_sandbox.h"

int main(int argc, char* argv[]) {
    tavisko::ui::SwitchOffWebSandboxForRoot();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
