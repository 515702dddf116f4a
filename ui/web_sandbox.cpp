/*
 * Sets up the web engine before the application object exists: the sandbox switched off for root,
 * and OpenGL contexts shared.
 */
#include "ui/web_sandbox.h"

#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QtGlobal>

namespace tavisko::ui {

bool SwitchOffWebSandboxForRoot() {
    // An existing setting, whatever its value, is left alone.
    if (geteuid() != 0 || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) return false;
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return true;
}

void PrepareLinkedWebEngine() {
    SwitchOffWebSandboxForRoot();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

}  // namespace tavisko::ui
