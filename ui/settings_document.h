// The window's settings seen as a document: the settings file they were
// last opened from or saved to, and what the controls held at that moment,
// so that the window can name the file in its title and tell whether the
// settings on screen are kept anywhere.
#pragma once

#include <QString>
#include <optional>

#include "style/style_settings.h"

namespace tavisko::ui {

class SettingsDocument {
public:
    // No file: at start, after 新規 and after opening the recovery file.
    void clearFile();
    // The controls were just filled from, or written to, the file at path;
    // settings is what they held then.
    void setFile(const QString& path, const StyleSettings& settings);

    // The absolute path of the file, or empty.
    const QString& path() const { return path_; }
    // "Tavisko" without a file, "NAME.tavisko - Tavisko" with one.
    QString windowTitle() const;

    // Whether the file holds exactly these settings.
    bool fileHolds(const StyleSettings& settings) const;
    // Whether these settings would be lost if the program ended now: they
    // differ from the start state and from what the file holds.
    bool wouldLose(const StyleSettings& settings) const;

private:
    QString path_;
    std::optional<StyleSettings> fileSettings_;
};

}  // namespace tavisko::ui
