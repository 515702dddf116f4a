// The Preview command's work on files: builds the style block for the
// settings, merges it into the template temp.tem and writes temp.html,
// atomically (file_places.h says where the two files are). Showing the page
// and selecting the Preview tab are left to the window, which does them only
// after a successful write and shows the failure's message otherwise.
#pragma once

#include <QString>

#include "preview/file_places.h"
#include "style/style_settings.h"

namespace tavisko {

enum class PreviewFailure {
    None,
    TemplateMissing,     // no file at the template path
    TemplateUnreadable,  // not a regular file (a directory, a FIFO, a device), larger
                         // than the input limit (input_limit.h), or reading failed
    TemplateNotUtf8,     // the template is not valid UTF-8
    TemplateTooShort,    // fewer than three lines
    PageNotWritable,     // temp.html could not be created, written or replaced, or
                         // its owner made it read-only
};

struct PreviewResult {
    PreviewFailure failure = PreviewFailure::None;
    QString path;          // the file the result is about: the page on success,
                           // the template or the page on failure
    QString systemReason;  // the system's own words, where it gave any

    bool ok() const { return failure == PreviewFailure::None; }
    // A Japanese sentence for the user: which file and what went wrong.
    QString message() const;
};

// Reads the whole template, composes the page with
// BuildStyleBlock(settings, Compact, true) called once (ComposePreviewPage in
// page_compose.h gives the line rules), and replaces temp.html with it,
// atomically, as UTF-8. On any failure temp.html stays as it was, no
// temporary file is left and no file stays open; BuildStyleBlock is not
// called when the template cannot be used. Only a regular file is read as
// the template, and never one past the input limit. The new page keeps the
// permission bits of the one it replaces, and a page without its owner's
// write bit is never replaced, not even by root. A page that is a symbolic
// link has the file it points to replaced. The page is not forced to disk:
// it is made anew by every preview. Uses TemplatePath() and
// PagePath() (file_places.h), so needs a QCoreApplication object.
PreviewResult WritePreviewPage(const StyleSettings& settings);

// The same with the two files in another directory (for tests).
PreviewResult WritePreviewPage(const StyleSettings& settings, const QString& directory);

// The same with the two files given.
PreviewResult WritePreviewPage(const StyleSettings& settings, const QString& templatePath,
                               const QString& pagePath);

}  // namespace tavisko
