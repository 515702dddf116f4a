#include "ui/web_views.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QOpenGLContext>

// The application's global share context is set by the application object
// at start when Qt::AA_ShareOpenGLContexts is on. The program makes it later
// (see PrepareSharedContext); QtGui exports the setter without declaring it
// in a public header, and the engine declares it the same way.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace tavisko::ui {
namespace {

// Names the build writes into the program (ui/CMakeLists.txt).
const QString ModuleName = QStringLiteral(TAVISKO_WEB_MODULE_NAME);
// The installed module's folder, relative to the program's.
const QString InstalledModuleFolder = QStringLiteral(TAVISKO_WEB_MODULE_FOLDER);
// The function that the module exports and that gives its table.
constexpr char EntryName[] = "tavisko_web_views";

WebViews* given = nullptr;

// The engine draws into OpenGL contexts that share their resources with the
// widgets' through the application's global share context, and needs that
// context set before it starts. The application object makes it at start
// only on request (Qt::AA_ShareOpenGLContexts), and then loading the OpenGL
// stack (a software renderer on most X servers) delays the first paint by
// far more than the window takes to build; made here, it waits until the
// web views are needed. As with the application object's, a context that
// could not be created (no display) is set all the same: the engine then
// draws in software.
void PrepareSharedContext() {
    if (QOpenGLContext::globalShareContext() != nullptr) return;
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    context->create();
    qt_gl_set_global_share_context(context);
}

// The places the module is looked for, only ever beside the program: never
// in the working folder or in a folder the environment names, so that what
// runs is what was installed with the program.
QStringList ModulePlaces() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return {programFolder.filePath(ModuleName),
            QDir::cleanPath(programFolder.filePath(InstalledModuleFolder + u'/' + ModuleName))};
}

WebViews* Load(QString& problem) {
    using Entry = WebViews* (*)();
    for (const QString& place : ModulePlaces()) {
        if (!QFileInfo::exists(place)) continue;
        PrepareSharedContext();
        QLibrary module(place);
        // Its classes and the engine's stay in use until the program ends.
        module.setLoadHints(QLibrary::PreventUnloadHint);
        const auto entry = reinterpret_cast<Entry>(module.resolve(EntryName));
        if (entry == nullptr) {
            problem = QStringLiteral("プレビュー用モジュールを読み込めません：%1")
                          .arg(module.errorString());
            return nullptr;
        }
        return entry();
    }
    problem = QStringLiteral("プレビュー用モジュール %1 が見つかりません。").arg(ModuleName);
    return nullptr;
}

}  // namespace

WebViews* LoadWebViews(QString* problem) {
    static QString loadProblem;
    static WebViews* const loaded = given != nullptr ? given : Load(loadProblem);
    if (loaded == nullptr && problem != nullptr) *problem = loadProblem;
    return loaded;
}

void UseWebViews(WebViews& views) {
    given = &views;
}

}  // namespace tavisko::ui
