// Where the program finds the template temp.tem and writes the preview page
// temp.html. A copy in a folder of its own (the build tree, a portable copy)
// keeps both files beside the program; an installed copy reads the template
// from its data folder and writes the page into the user's cache folder,
// since the program's folder is not the user's to write to.
//
// TemplatePath() and PagePath() are what the program uses; the decisions
// behind them are pure functions of their inputs, so that every case can be
// tried without changing the process's environment.
#pragma once

#include <QString>
#include <QStringList>

namespace tavisko {

// The template: temp.tem beside the program when it is there, else in the
// installed data folder. Formed anew at each call. Needs a QCoreApplication
// (or QApplication) object, for the program's folder.
QString TemplatePath();

// The preview page: temp.html in ChoosePageFolder() for this program, user
// and environment; the program counts as installed when the data folder of
// TemplateCandidates() holds temp.tem. A cache folder is created (mode 0700) when missing; the
// program's own folder never is. Formed anew at each call; needs a
// QCoreApplication object, as TemplatePath() does.
QString PagePath();

// The places the template is looked up in, in order: beside the program,
// then the installed data folder (<prefix>/share/tavisko beside
// <prefix>/bin).
QStringList TemplateCandidates(const QString& programDir);

// The first candidate that exists, or the first candidate when none does
// (so that a failure names the place beside the program).
QString ChooseTemplatePath(const QStringList& candidates, bool (*exists)(const QString&));

struct PageFolderInputs {
    QString programDir;
    bool programDirWritable = false;
    bool installed = false;  // the installed data folder holds temp.tem
    QString xdgCacheHome;    // $XDG_CACHE_HOME, empty when unset
    QString home;            // the user's home folder
};

// The program's folder when the user may write there and the program is
// not an installed one; otherwise the "tavisko" folder in the user's cache
// folder: $XDG_CACHE_HOME when it is an absolute path (a relative one is
// ignored, as the base directory rules ask), else ~/.cache. An installed
// program's folder is shared with other programs (/usr/bin, ~/.local/bin)
// and holds no page even where its user, such as root, may write.
QString ChoosePageFolder(const PageFolderInputs& inputs);

}  // namespace tavisko
