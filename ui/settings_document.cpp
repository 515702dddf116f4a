/*
 * Keeps the absolute path of the settings file the window is tied to, and a copy of the record it
 * held then; fileHolds and wouldLose compare the record on screen against that copy.
 */
#include "ui/settings_document.h"

#include <QFileInfo>

namespace tavisko::ui {

void SettingsDocument::clearFile() {
    path_.clear();
    fileSettings_.reset();
}

void SettingsDocument::setFile(const QString& path, const StyleSettings& settings) {
    path_ = QFileInfo(path).absoluteFilePath();
    fileSettings_ = settings;
}

QString SettingsDocument::windowTitle() const {
    const QString program = QStringLiteral("Tavisko");
    if (path_.isEmpty()) return program;
    return QFileInfo(path_).fileName() + QStringLiteral(" - ") + program;
}

bool SettingsDocument::fileHolds(const StyleSettings& settings) const {
    // With no file, no record matches, not even a default one.
    return fileSettings_.has_value() && *fileSettings_ == settings;
}

bool SettingsDocument::wouldLose(const StyleSettings& settings) const {
    // A default record is never counted as lost, with or without a file.
    return !(settings == StyleSettings{}) && !fileHolds(settings);
}

}  // namespace tavisko::ui
