// The Preview command's work on files: builds the style block for the
// settings, merges it into the template temp.tem beside the program and
// writes temp.html there, atomically. Showing the page and selecting the
// Preview tab are left to the window, which does them only after a
// successful write and shows the failure's message otherwise.
#pragma once

#include <QString>

#include "style/style_settings.h"

namespace tavisko {

enum class PreviewFailure {
    None,
    TemplateMissing,      // no file at the template path
    TemplateUnreadable,   // a directory, or reading failed
    TemplateNotUtf8,      // the template is not valid UTF-8
    TemplateTooShort,     // fewer than three lines
    PageNotWritable,      // temp.html could not be created, written or replaced
};

struct PreviewResult {
    PreviewFailure failure = PreviewFailure::None;
    QString path;          // the file the result is about: the page on success
    QString systemReason;  // the system's own words, where it gave any

    bool ok() const { return failure == PreviewFailure::None; }
    // A Japanese sentence for the user: which file and what went wrong.
    QString message() const;
};

// The program's own directory joined with "temp.tem" / "temp.html".
QString TemplatePath();
QString PagePath();

// Reads the whole template, composes the page with
// BuildStyleBlock(settings, Compact, true) called once, and replaces
// temp.html with it. On any failure temp.html stays as it was, no temporary
// file is left and no file stays open.
PreviewResult WritePreviewPage(const StyleSettings& settings);

// The same with the two files in another directory (for tests).
PreviewResult WritePreviewPage(const StyleSettings& settings, const QString& directory);

}  // namespace tavisko
