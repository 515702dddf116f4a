// The main window: eight tab pages of settings, preview and source, three
// buttons and a menu bar. All user state lives in its controls; the Source
// and Preview commands read them into a fresh StyleSettings record.
#pragma once

#include <QColor>
#include <QMainWindow>

#include "style/style_block.h"

class QColorDialog;
class QDialog;
class QLineEdit;
class QPlainTextEdit;
class QWebEngineView;

namespace tavisko::ui {

class ColourSwatch;
class TabContainer;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // Tab indexes that the commands bring to the front.
    static constexpr int PreviewTab = 6;
    static constexpr int SourceTab = 7;

    explicit MainWindow(QWidget* parent = nullptr);

    TabContainer* tabs() const { return tabs_; }

    // Asks whether each declaration gets a line of its own, then shows the
    // style block for the current settings on the Source tab.
    void runSourceCommand();
    // The second half of the Source command, with the answer given.
    void showSourceBlock(LayoutMode layout);
    // Writes temp.html for the current settings and shows it on the Preview
    // tab; on failure says why in a message box and changes nothing else.
    void runPreviewCommand();
    // Shows the About box, modally.
    void runVersionCommand();
    // Asks the program to end; the application's start-up connects this to
    // the end of its event loop.
    void runExitCommand();

    // Opens the colour dialog on the colour last confirmed in this run; a
    // confirmed colour goes into field as colour text and paints swatch. A
    // cancelled dialog changes nothing, the next opening included.
    void pickColour(ColourSwatch& swatch, QLineEdit& field);

signals:
    // The Exit button, the Exit menu entry or closing the window.
    void exitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildPages();
    void buildButtons(QWidget* client);
    void connectRules();
    void connectPickers();
    void load();
    void showPreviewPage();
    int execModal(QDialog& dialog);

    TabContainer* tabs_ = nullptr;
    QWebEngineView* browser_ = nullptr;
    QPlainTextEdit* source_ = nullptr;
    QColorDialog* colourDialog_ = nullptr;
    QColor confirmedColour_{Qt::black};
};

}  // namespace tavisko::ui
