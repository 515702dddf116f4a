#include "preview/file_places.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tavisko {
namespace {

const QString kTemplateName = QStringLiteral("temp.tem");
const QString kPageName = QStringLiteral("temp.html");
const QString kOwnFolder = QStringLiteral("tavisko");

bool Exists(const QString& path) {
    return QFileInfo::exists(path);
}

// Whether this user may create and replace files in the folder (a read-only
// mount counts as not writable, also for root).
bool MayWriteIn(const QString& dir) {
    return ::access(QFile::encodeName(dir).constData(), W_OK | X_OK) == 0;
}

// Creates the folder and any missing folder above it, each private to the
// user. A failure shows later, when the page cannot be written there.
void MakeFolder(const QString& path) {
    if (QFileInfo(path).isDir()) return;
    const QString parent = QFileInfo(path).absolutePath();
    if (parent != path) MakeFolder(parent);
    ::mkdir(QFile::encodeName(path).constData(), 0700);
}

}  // namespace

QStringList TemplateCandidates(const QString& programDir) {
    const QDir dir(programDir);
    // TAVISKO_DATA_FROM_BINDIR is the data folder relative to the program
    // folder, as installed (../share/tavisko with the usual layout).
    return {dir.filePath(kTemplateName),
            QDir::cleanPath(
                dir.filePath(QStringLiteral(TAVISKO_DATA_FROM_BINDIR "/") + kTemplateName))};
}

QString ChooseTemplatePath(const QStringList& candidates, bool (*exists)(const QString&)) {
    for (const QString& path : candidates) {
        if (exists(path)) return path;
    }
    return candidates.value(0);
}

QString ChoosePageFolder(const PageFolderInputs& inputs) {
    if (inputs.programDirWritable && !inputs.installed) return inputs.programDir;
    const bool xdgUsable =
        !inputs.xdgCacheHome.isEmpty() && QDir::isAbsolutePath(inputs.xdgCacheHome);
    const QString cache =
        xdgUsable ? inputs.xdgCacheHome : QDir(inputs.home).filePath(QStringLiteral(".cache"));
    return QDir::cleanPath(QDir(cache).filePath(kOwnFolder));
}

QString TemplatePath() {
    return ChooseTemplatePath(TemplateCandidates(QCoreApplication::applicationDirPath()), &Exists);
}

QString PagePath() {
    const QString programDir = QCoreApplication::applicationDirPath();
    const QString folder = ChoosePageFolder(
        {programDir, MayWriteIn(programDir), Exists(TemplateCandidates(programDir).constLast()),
         qEnvironmentVariable("XDG_CACHE_HOME"), QDir::homePath()});
    if (folder != programDir) MakeFolder(folder);
    return QDir(folder).filePath(kPageName);
}

}  // namespace tavisko
