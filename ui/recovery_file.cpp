/*
 * Decides as the program ends whether the settings need the recovery file, then writes or removes
 * it. The path is formed anew at each call from XDG_STATE_HOME or the home folder; before the file
 * is written atomically, its folder and any missing folders above it are made with owner-only
 * access.
 */
#include "ui/recovery_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include "settings/settings_writer.h"
#include "ui/window_files.h"

namespace tavisko::ui {
namespace {

// Creates the folder and every missing folder above it with mode 0700, as
// the convention for the user's state folder asks.
bool MakePrivateFolder(const QString& path) {
    // cleanPath drops "." and ".." parts, so the walk up ends at the root, whose parent path is
    // itself.
    const QString absolute = QDir::cleanPath(QDir(path).absolutePath());
    if (QFileInfo(absolute).isDir()) return true;
    const QString parent = QFileInfo(absolute).path();
    // Parents are made first, from the top down.
    if (parent != absolute && !MakePrivateFolder(parent)) return false;
    // A failed mkdir still counts when the folder exists by then, as when it was made in the
    // meantime.
    return QDir().mkdir(absolute, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) ||
           QFileInfo(absolute).isDir();
}

}  // namespace

QString RecoveryFilePath() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative value such as "state" is ignored just like an empty one.
    if (state.isEmpty() || QDir::isRelativePath(state)) {
        state = QDir::homePath() + QStringLiteral("/.local/state");
    }
    return QDir::cleanPath(state + QStringLiteral("/tavisko/recovery.tavisko"));
}

bool RecoveryFileExists() {
    return QFileInfo(RecoveryFilePath()).isFile();
}

bool KeepUnsavedSettings(const SettingsDocument& document, const StyleSettings& settings) {
    const QString path = RecoveryFilePath();
    if (document.wouldLose(settings)) {
        const SettingsText text = FormatSettingsFile(settings);
        if (!text.ok()) {
            qWarning("tavisko: settings with a line break cannot go to the recovery file");
            return false;
        }
        if (!MakePrivateFolder(QFileInfo(path).path())) {
            qWarning("tavisko: cannot create the folder of %s", qUtf8Printable(path));
            return false;
        }
        const FileWrite write = WriteFileAtomically(path, text.text);
        if (!write.ok) {
            qWarning("tavisko: cannot write %s: %s", qUtf8Printable(path),
                     qUtf8Printable(write.systemReason));
        }
        return write.ok;
    }
    // Nothing to keep and no file to look at counts as success.
    if (!RecoveryFileExists()) return true;
    const SettingsFileRead recovered = ReadSettingsFile(path);
    // A recovery file that cannot be read, or that differs from the document's file, is left in
    // place and still counts as success.
    if (recovered.ok() && document.fileHolds(recovered.settings)) return QFile::remove(path);
    return true;
}

}  // namespace tavisko::ui
