// The main window: eight tab pages of settings, preview and source, three
// buttons and a menu bar. All user state lives in its controls; the Source
// and Preview commands read them into a fresh StyleSettings record.
#pragma once

#include <QColor>
#include <QMainWindow>
#include <QStringList>
#include <memory>
#include <optional>

#include "style/style_block.h"
#include "ui/control_lookup.h"
#include "ui/settings_document.h"

class QColorDialog;
class QDialog;
class QLineEdit;
class QPlainTextEdit;

namespace tavisko::ui {

class ColourSwatch;
class FieldMarks;
class TabContainer;
class WebViews;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // Tab indexes that the commands bring to the front.
    static constexpr int PreviewTab = 6;
    static constexpr int SourceTab = 7;

    // When the window makes the controls of its pages not shown at start.
    enum class HiddenPages {
        // In the constructor, with the rest of the window.
        WithTheWindow,
        // Right after the window's first paint and the web view made then,
        // or before that at the first input, command or other use that
        // needs them: the first page shows sooner, in its start state, and
        // the others follow before anything can reach them.
        AfterFirstPaint,
    };

    explicit MainWindow(QWidget* parent = nullptr,
                        HiddenPages hiddenPages = HiddenPages::WithTheWindow);
    ~MainWindow() override;

    // Makes the controls of the pages not shown at start, in their start
    // state and watched like the first page's, unless they are there.
    void buildHiddenPages();

    TabContainer* tabs() const { return tabs_; }
    // The preview's web view (a QWebEngineView). The window shows before the
    // web engine starts: the view is made right after the window's first
    // paint, or here, on the first use before that, and then loads the last
    // preview's page. nullptr when the web module cannot be loaded.
    QWidget* browser();

    // Asks whether each declaration gets a line of its own, then shows the
    // style block for the current settings on the Source tab.
    void runSourceCommand();
    // The second half of the Source command, with the answer given.
    void showSourceBlock(LayoutMode layout);
    // Writes temp.html for the current settings and shows it on the Preview
    // tab; on failure says why in a message box and changes nothing else.
    void runPreviewCommand();
    // 表示 > プレビューウィンドウ: opens the preview window when the entry
    // becomes checked, closes it when unchecked. Closing the window unchecks
    // the entry.
    void runPreviewWindowCommand();
    // The preview window (a PreviewWindow), once it has been opened; nullptr
    // before.
    QMainWindow* previewWindow() const { return previewWindow_; }
    // Shows the About box, modally.
    void runVersionCommand();
    // Asks the program to end; the application's start-up connects this to
    // the end of its event loop.
    void runExitCommand();

    // Settings files, the CSS export, the copy and the recovery file
    // (file_commands.cpp). The commands that take a path are what the menu
    // entries run once their file dialog has an answer. Each failure is
    // shown in a message box and changes nothing.
    // 新規: every control back to its start state, with no file.
    void newSettings();
    // 開く: the file's settings into the controls; the rules follow them.
    bool openSettingsFile(const QString& path);
    // 上書き保存 and 名前を付けて保存: the controls' settings into the file.
    bool saveSettingsFile(const QString& path);
    // CSSファイルに書き出す: the plain CSS of the controls' settings.
    bool exportCss(const QString& path);
    // 前回終了時の設定を開く: opens the recovery file like 開く, with no file
    // named afterwards, so that saving asks for a name.
    bool openRecoveryFile();
    // A file named on the command line: opened like 開く before the window
    // shows; a failure is shown once the event loop runs.
    void openFileAtStart(const QString& path);
    // ソースをコピー: the block for the current settings onto the clipboard,
    // in the layout of the last Source command (asking when there was none).
    void copySource();
    const SettingsDocument& document() const { return document_; }

    // Opens the colour dialog on the colour last confirmed in this run; a
    // confirmed colour goes into field as colour text and paints swatch. A
    // cancelled dialog changes nothing, the next opening included.
    void pickColour(ColourSwatch& swatch, QLineEdit& field);

    // The warnings about the fields' texts that the marks on the fields show
    // now, as display texts ("背景色：CSS の色として読めません（…）"), in
    // the order of the checks; empty when every field is fine.
    QStringList currentWarnings();

signals:
    // The Exit button, the Exit menu entry or closing the window.
    void exitRequested();
    // The warnings, each time they become different: after typing, a pick,
    // a choice, 新規 or 開く.
    void warningsChanged(const QStringList& warnings);
    // Once, right after the window's first paint and the web view made
    // then: what can wait until the window is up starts here.
    void firstPainted();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildPageControls(int index);
    void buildSourceBox();
    void buildButtons(QWidget* client);
    // The start state of the controls that only takes.
    void startControls(const ControlFilter& only);
    // Everything that follows the controls' changes: the enabling rules, the
    // colour pickers, the preview window and the warning marks.
    void watchControls();
    void connectRules();
    void connectPickers();
    void createBrowser();
    // Puts the view after the pages' controls and before the source box in
    // the Tab order, as in a window made at once.
    void placeBrowserInTabOrder();
    // The web module's table; on failure says why in a message box.
    WebViews* webViews();
    int execModal(QDialog& dialog);
    LayoutMode askSourceLayout();
    // file_commands.cpp
    void prepareFileMenu();
    void runOpenCommand();
    void runSaveCommand();
    void runSaveAsCommand();
    void runExportCommand();
    void runOpenRecoveryCommand();
    QString applySettingsFile(const QString& path);
    void showFileProblem(const QString& title, const QString& problem);
    void endRun();

    TabContainer* tabs_ = nullptr;
    bool hiddenPagesBuilt_ = false;
    // Builds the hidden pages at the first input, while they wait.
    QObject* inputWatch_ = nullptr;
    QWidget* browser_ = nullptr;
    bool browserScheduled_ = false;
    QPlainTextEdit* source_ = nullptr;
    QMainWindow* previewWindow_ = nullptr;
    QColorDialog* colourDialog_ = nullptr;
    QColor confirmedColour_{Qt::black};
    SettingsDocument document_;
    // The layout answered at the last Source question of this run.
    std::optional<LayoutMode> sourceLayout_;
    // A member rather than a child, so that it stops watching the controls
    // before they go.
    std::unique_ptr<FieldMarks> marks_;
};

}  // namespace tavisko::ui
