// The main window's file commands: 新規, 開く, 上書き保存, 名前を付けて保存,
// CSSファイルに書き出す and 前回終了時の設定を開く, the file named on the
// command line, and the recovery file written as the program ends.
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "ui/colour_swatch.h"
#include "ui/field_marks.h"
#include "ui/main_window.h"
#include "ui/recovery_file.h"
#include "ui/settings_controls.h"
#include "ui/window_files.h"

namespace tavisko::ui {
namespace {

struct FileDialogDesign {
    const char16_t* title;
    const char16_t* filter;
    const char* suffix;  // added to a name typed without one
    bool save;
};
constexpr FileDialogDesign OpenDialog{
    u"開く", u"Tavisko 設定ファイル (*.tavisko);;すべてのファイル (*)", "tavisko", false};
constexpr FileDialogDesign SaveDialog{u"名前を付けて保存", u"Tavisko 設定ファイル (*.tavisko)",
                                      "tavisko", true};
constexpr FileDialogDesign ExportDialog{u"CSSファイルに書き出す", u"CSS ファイル (*.css)", "css",
                                        true};

// The swatches show colours picked for the former settings; a settings
// file carries none, so they go back to the colour they start with.
void ResetSwatches(QWidget& form) {
    for (ColourSwatch* swatch : form.findChildren<ColourSwatch*>()) {
        swatch->setColour(swatch->parentWidget()->palette().color(QPalette::Window));
    }
}

}  // namespace

void MainWindow::prepareFileMenu() {
    auto* recovery = findChild<QAction*>(QStringLiteral("IDMOpenRecovery"));
    const auto update = [recovery] { recovery->setEnabled(RecoveryFileExists()); };
    update();
    // Looked at again each time the menu opens: another run may have ended since.
    connect(findChild<QMenu*>(QStringLiteral("IDMFile")), &QMenu::aboutToShow, this, update);
}

void MainWindow::newSettings() {
    buildHiddenPages();
    // The rules run on the controls' signals, so the enabled states and the
    // caption of Frame_T_Body follow the start values.
    const FieldMarks::Hold hold(*marks_);
    WriteSettings(*this, StyleSettings{});
    ResetSwatches(*this);
    document_.clearFile();
    setWindowTitle(document_.windowTitle());
}

QString MainWindow::applySettingsFile(const QString& path) {
    const SettingsFileRead read = ReadSettingsFile(path);
    if (!read.ok()) return read.problem;
    const FieldMarks::Hold hold(*marks_);
    WriteSettings(*this, read.settings);
    ResetSwatches(*this);
    return {};
}

bool MainWindow::openSettingsFile(const QString& path) {
    buildHiddenPages();
    if (const QString problem = applySettingsFile(path); !problem.isEmpty()) {
        showFileProblem(QStringLiteral("開く"), problem);
        return false;
    }
    // What the controls hold now, so that a text a control cannot take
    // whole does not count as a change.
    document_.setFile(path, ReadSettings(*this));
    setWindowTitle(document_.windowTitle());
    return true;
}

bool MainWindow::saveSettingsFile(const QString& path) {
    buildHiddenPages();
    const StyleSettings settings = ReadSettings(*this);
    if (const QString problem = SaveSettingsFile(settings, path); !problem.isEmpty()) {
        showFileProblem(QStringLiteral("保存"), problem);
        return false;
    }
    document_.setFile(path, settings);
    setWindowTitle(document_.windowTitle());
    return true;
}

bool MainWindow::exportCss(const QString& path) {
    buildHiddenPages();
    if (const QString problem = ExportCssFile(ReadSettings(*this), path); !problem.isEmpty()) {
        showFileProblem(QString::fromUtf16(ExportDialog.title), problem);
        return false;
    }
    return true;
}

bool MainWindow::openRecoveryFile() {
    buildHiddenPages();
    if (const QString problem = applySettingsFile(RecoveryFilePath()); !problem.isEmpty()) {
        showFileProblem(QStringLiteral("開く"), problem);
        return false;
    }
    // The recovery file is the program's, not the user's: 上書き保存 asks
    // for a name, and the next end of the program writes it anew.
    document_.clearFile();
    setWindowTitle(document_.windowTitle());
    return true;
}

void MainWindow::openFileAtStart(const QString& path) {
    buildHiddenPages();
    const QString problem = applySettingsFile(path);
    if (problem.isEmpty()) {
        document_.setFile(path, ReadSettings(*this));
        setWindowTitle(document_.windowTitle());
        return;
    }
    // Shown over the window once it is up, not before it.
    QTimer::singleShot(0, this,
                       [this, problem] { showFileProblem(QStringLiteral("開く"), problem); });
}

namespace {

// Asks for a file; an empty text when the user cancels.
QString AskFilePath(QWidget* parent, const FileDialogDesign& design, const QString& start,
                    const std::function<int(QDialog&)>& exec) {
    QFileDialog dialog(parent, QString::fromUtf16(design.title), start,
                       QString::fromUtf16(design.filter));
    dialog.setAcceptMode(design.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(design.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QString::fromLatin1(design.suffix));
    if (exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace

void MainWindow::runOpenCommand() {
    const QString start =
        document_.path().isEmpty() ? QDir::currentPath() : QFileInfo(document_.path()).path();
    const QString path =
        AskFilePath(this, OpenDialog, start, [this](QDialog& d) { return execModal(d); });
    if (!path.isEmpty()) openSettingsFile(path);
}

void MainWindow::runSaveCommand() {
    if (document_.path().isEmpty()) {
        runSaveAsCommand();
    } else {
        saveSettingsFile(document_.path());
    }
}

void MainWindow::runSaveAsCommand() {
    const QString start = document_.path().isEmpty() ? QDir::currentPath() : document_.path();
    const QString path =
        AskFilePath(this, SaveDialog, start, [this](QDialog& d) { return execModal(d); });
    if (!path.isEmpty()) saveSettingsFile(path);
}

void MainWindow::runExportCommand() {
    // Beside the settings file and named after it, where there is one.
    QString start = QDir::currentPath();
    if (!document_.path().isEmpty()) {
        const QFileInfo file(document_.path());
        start = file.dir().filePath(file.completeBaseName() + QStringLiteral(".css"));
    }
    const QString path =
        AskFilePath(this, ExportDialog, start, [this](QDialog& d) { return execModal(d); });
    if (!path.isEmpty()) exportCss(path);
}

void MainWindow::runOpenRecoveryCommand() {
    openRecoveryFile();
}

void MainWindow::showFileProblem(const QString& title, const QString& problem) {
    QMessageBox box(QMessageBox::Warning, title, problem, QMessageBox::Ok, this);
    execModal(box);
}

void MainWindow::endRun() {
    buildHiddenPages();
    // Quietly: the program ends at once, whatever happens to the file.
    KeepUnsavedSettings(document_, ReadSettings(*this));
    emit exitRequested();
}

}  // namespace tavisko::ui
