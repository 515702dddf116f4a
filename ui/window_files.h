// The files the window reads and writes for the user: settings files and the
// exported CSS. Every failure comes back as one Japanese sentence that names
// the file and, where the system gave one, its reason; the window shows it.
#pragma once

#include <QString>
#include <string_view>

#include "style/style_settings.h"

namespace tavisko::ui {

struct SettingsFileRead {
    StyleSettings settings;
    QString problem;  // empty when the file was read and understood

    bool ok() const { return problem.isEmpty(); }
};

// Reads the settings file at path (UTF-8). On failure the record is the
// start state and problem says which file, which line and what is wrong.
SettingsFileRead ReadSettingsFile(const QString& path);

// Writes settings as a settings file at path, atomically. A record whose
// texts hold a line break is refused and nothing is written. Returns the
// problem, or an empty text on success; on failure a former file at path
// stays whole.
QString SaveSettingsFile(const StyleSettings& settings, const QString& path);

// Writes the plain CSS of settings at path, atomically, like
// SaveSettingsFile.
QString ExportCssFile(const StyleSettings& settings, const QString& path);

struct FileWrite {
    bool ok = false;
    QString systemReason;  // the system's words when ok is false
};

// Replaces the file at path with bytes, whole or not at all: the former file
// stays as it was on any failure and no temporary file is left.
FileWrite WriteFileAtomically(const QString& path, std::string_view bytes);

}  // namespace tavisko::ui
