#include "ui/main_window.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "preview/preview_page.h"
#include "style/html_colour.h"
#include "style/settings_fields.h"
#include "ui/about_box.h"
#include "ui/colour_swatch.h"
#include "ui/control_lookup.h"
#include "ui/control_rules.h"
#include "ui/field_marks.h"
#include "ui/fonts.h"
#include "ui/form_layout.h"
#include "ui/page_builder.h"
#include "ui/qt_text.h"
#include "ui/settings_controls.h"
#include "ui/tab_container.h"
#include "ui/twips.h"
#include "ui/web_views.h"

namespace tavisko::ui {
namespace {

// The client area under the menu bar, and the tab container on it.
constexpr int ClientWidth = 6855;
constexpr int ClientHeight = 5235;
constexpr int TabTop = 120;
constexpr int TabHeight = 4575;
constexpr int TabStripHeight = 360;

// The three buttons under the tabs, each with the command it runs.
struct ButtonDesign {
    std::string_view name;
    std::string_view caption;
    int x;
    int width;
    void (MainWindow::*run)();
};
constexpr int ButtonTop = 4800;
constexpr int ButtonHeight = 375;
constexpr ButtonDesign Buttons[] = {
    {"Web_Cmd_View", "プレビュー更新", 1320, 1335, &MainWindow::runPreviewCommand},
    {"Cmd_Source", "ソース作成", 2880, 1095, &MainWindow::runSourceCommand},
    {"Cmd_End", "終了", 4200, 1095, &MainWindow::runExitCommand},
};

// The option groups whose choice runs a rule, with the rule; how many
// choices each has comes from the field table.
struct OptionRule {
    std::string_view group;
    void (*apply)(QWidget&, int);
};
constexpr OptionRule OptionRules[] = {
    {"Oth_Op_Border", ApplyBorderRule},
    {"BG_Op_ImgSet1", ApplyArrangementRule},
    {"T_Option1", ApplyTextScopeRule},
};

// Each family of swatches with the colour field it fills, member by member;
// the field table says whether the field is a row and how long.
struct PickerFamily {
    std::string_view swatch;
    std::string_view field;
};
constexpr PickerFamily PickerFamilies[] = {
    {"T_Lbl_ColorSelect", "T_T_Color"},     {"L_Lbl_ColorSelect", "L_T_Color"},
    {"L_Lbl_BColorSelect", "L_T_BColor"},   {"Ta_Lbl_ColorSelect", "Ta_T_Color"},
    {"Ta_Lbl_BColorSelect", "Ta_T_BColor"}, {"BG_Lbl_ColorSelect", "BG_T_Color"},
    {"Bar_Lbl_ColorSelect", "Bar_T_Color"}, {"Oth_Lbl_ColorSelect", "Oth_T_Color"},
};

// Gives a widget of the Preview or Source page its name and designed place;
// the page begins under the tab strip.
void Place(QWidget& widget, const PageWidgetDesign& design) {
    widget.setObjectName(ToQString(design.name));
    widget.setGeometry(PxRect(design.x, design.y - TabStripHeight, design.width, design.height));
}

// The controls of one page, by name.
ControlFilter OnPage(const QWidget& page) {
    QSet<QString> names;
    for (const QWidget* widget : page.findChildren<QWidget*>()) names.insert(widget->objectName());
    return [names = std::move(names)](std::string_view name) {
        return names.contains(ToQString(name));
    };
}

// What a user does to a window: keys, the mouse, touch, a pen, input
// methods, a dropped file.
constexpr QEvent::Type InputEvents[] = {
    QEvent::KeyPress,
    QEvent::ShortcutOverride,
    QEvent::MouseButtonPress,
    QEvent::MouseButtonDblClick,
    QEvent::Wheel,
    QEvent::TouchBegin,
    QEvent::TabletPress,
    QEvent::ContextMenu,
    QEvent::InputMethod,
    QEvent::DragEnter,
    QEvent::Drop,
};

// Builds the window's hidden pages before the first input reaches any of
// its widgets, so that everything the user does meets the whole window.
class BuildAtFirstInput : public QObject {
public:
    explicit BuildAtFirstInput(MainWindow& window) : QObject(&window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (std::find(std::begin(InputEvents), std::end(InputEvents), event->type()) !=
            std::end(InputEvents)) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget != nullptr && widget->window() == &window_) window_.buildHiddenPages();
        }
        return false;
    }

private:
    MainWindow& window_;
};

// A colour as the colour value 0x00BBGGRR.
std::int32_t ColourValue(const QColor& colour) {
    return colour.red() | colour.green() << 8 | colour.blue() << 16;
}

// The block as the Source tab shows it and the copy takes it: the text box
// ends lines with LF, and a CR would make an extra empty line.
QString SourceText(const StyleSettings& settings, LayoutMode layout) {
    QString text = QString::fromStdString(BuildStyleBlock(settings, layout, false));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent, HiddenPages hiddenPages)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tavisko"));
    // The font reaches the menus and the dialogs this window opens too.
    setAttribute(Qt::WA_WindowPropagation);
    setFont(GothicFont());

    buildMenus();
    prepareFileMenu();
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form1_Client"));
    client->setFixedSize(Px(ClientWidth), Px(ClientHeight));
    setCentralWidget(client);
    tabs_ = new TabContainer(Px(TabStripHeight), client);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    tabs_->setGeometry(PxRect(0, TabTop, ClientWidth, TabHeight));
    const bool allNow = hiddenPages == HiddenPages::WithTheWindow;
    for (const PageDesign& design : Pages) {
        QWidget* page = tabs_->addPage(ToQString(design.caption));
        page->setObjectName(QStringLiteral("SSTab1_Page(%1)").arg(tabs_->count() - 1));
        if (allNow || tabs_->count() == 1) buildPageControls(tabs_->count() - 1);
    }
    if (allNow) buildSourceBox();
    buildButtons(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    if (allNow) {
        hiddenPagesBuilt_ = true;
        startControls({});
        watchControls();
    } else {
        startControls(OnPage(*tabs_->page(0)));
        inputWatch_ = new BuildAtFirstInput(*this);
        QCoreApplication::instance()->installEventFilter(inputWatch_);
    }

    adjustSize();
    if (const QScreen* screen = this->screen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

MainWindow::~MainWindow() = default;

void MainWindow::buildHiddenPages() {
    if (hiddenPagesBuilt_) return;
    hiddenPagesBuilt_ = true;
    QCoreApplication::instance()->removeEventFilter(inputWatch_);
    inputWatch_->deleteLater();
    inputWatch_ = nullptr;
    for (int i = 1; i < tabs_->count(); ++i) buildPageControls(i);
    buildSourceBox();
    // The view, when it came first, goes back between the pages' controls
    // and the source box.
    if (browser_ != nullptr) placeBrowserInTabOrder();
    // Made after the buttons, the pages' controls would come after them in
    // the Tab order; the buttons come last, as in a window made at once.
    QWidget* previous = source_;
    for (const ButtonDesign& design : Buttons) {
        auto* button = findChild<QPushButton*>(ToQString(design.name));
        QWidget::setTabOrder(previous, button);
        previous = button;
    }
    const ControlFilter onFirstPage = OnPage(*tabs_->page(0));
    startControls([&onFirstPage](std::string_view name) { return !onFirstPage(name); });
    watchControls();
}

QStringList MainWindow::currentWarnings() {
    buildHiddenPages();
    return marks_->warnings();
}

void MainWindow::buildMenus() {
    struct Entry {
        std::string_view menu;
        std::string_view menuCaption;
        std::string_view action;
        std::string_view actionCaption;
        void (MainWindow::*run)();
        std::string_view shortcut = {};
        bool checkable = false;
    };
    // A row without an action name is a separator.
    const Entry entries[] = {
        {"IDMFile", "ファイル(&F)", "IDMNew", "新規(&N)", &MainWindow::newSettings, "Ctrl+N"},
        {"IDMFile", "ファイル(&F)", "IDMOpen", "開く(&O)...", &MainWindow::runOpenCommand,
         "Ctrl+O"},
        {"IDMFile", "ファイル(&F)", "IDMSave", "上書き保存(&S)", &MainWindow::runSaveCommand,
         "Ctrl+S"},
        {"IDMFile", "ファイル(&F)", "IDMSaveAs", "名前を付けて保存(&A)...",
         &MainWindow::runSaveAsCommand, "Ctrl+Shift+S"},
        {"IDMFile", "ファイル(&F)", "", "", nullptr},
        {"IDMFile", "ファイル(&F)", "IDMExportCss", "CSSファイルに書き出す(&X)...",
         &MainWindow::runExportCommand},
        {"IDMFile", "ファイル(&F)", "", "", nullptr},
        {"IDMFile", "ファイル(&F)", "IDMOpenRecovery", "前回終了時の設定を開く(&R)",
         &MainWindow::runOpenRecoveryCommand},
        {"IDMFile", "ファイル(&F)", "", "", nullptr},
        {"IDMFile", "ファイル(&F)", "IDMExit", "終了(&E)", &MainWindow::runExitCommand},
        {"IDMEdit", "編集(&E)", "IDMPreview", "プレビュー更新(&P)", &MainWindow::runPreviewCommand},
        {"IDMEdit", "編集(&E)", "IDMSource", "ソース作成(&S)", &MainWindow::runSourceCommand},
        {"IDMEdit", "編集(&E)", "IDMCopySource", "ソースをコピー(&C)", &MainWindow::copySource,
         "Ctrl+Shift+C"},
        {"IDMView", "表示(&V)", "IDMPreviewWindow", "プレビューウィンドウ(&W)",
         &MainWindow::runPreviewWindowCommand, "Ctrl+Shift+P", true},
        {"IDMHelp", "ヘルプ(&H)", "IDMVersion", "バージョン(&V)", &MainWindow::runVersionCommand},
    };
    QMenu* menu = nullptr;
    for (const Entry& entry : entries) {
        if (menu == nullptr || menu->objectName() != ToQString(entry.menu)) {
            menu = menuBar()->addMenu(ToQString(entry.menuCaption));
            menu->setObjectName(ToQString(entry.menu));
        }
        if (entry.action.empty()) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(ToQString(entry.actionCaption));
        action->setObjectName(ToQString(entry.action));
        action->setShortcut(QKeySequence(ToQString(entry.shortcut)));
        action->setCheckable(entry.checkable);
        connect(action, &QAction::triggered, this, entry.run);
    }
}

void MainWindow::buildPageControls(int index) {
    // Positions on a page count from the container's top; the page itself
    // begins under the tab strip.
    BuildControls(tabs_->page(index), Pages[static_cast<std::size_t>(index)].controls, -1, 0,
                  -TabStripHeight);
}

void MainWindow::buildSourceBox() {
    QWidget* sourcePage = tabs_->page(SourceTab);
    source_ = new QPlainTextEdit(sourcePage);
    Place(*source_, SourceBox);
    source_->setAccessibleName(QStringLiteral("ソース"));
    source_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    source_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A block taller than the box can still be read to its end.
    source_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Tab and Shift+Tab leave the box, as in every other field, instead of
    // typing a tab over a selected block.
    source_->setTabChangesFocus(true);
    auto* note = new QLabel(ToQString(SourceNote.caption), sourcePage);
    Place(*note, SourceNote);
    note->setTextFormat(Qt::PlainText);
    FitTextToWidthWhenShown(*note);
}

void MainWindow::buildButtons(QWidget* client) {
    for (const ButtonDesign& design : Buttons) {
        auto* button = new QPushButton(ToQString(design.caption), client);
        button->setObjectName(ToQString(design.name));
        button->setGeometry(PxRect(design.x, ButtonTop, design.width, ButtonHeight));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, design.run);
    }
}

void MainWindow::startControls(const ControlFilter& only) {
    WriteSettings(*this, StyleSettings{}, only);
    ApplyAllRules(*this, StyleSettings{}, only);
    FillLists(*this, only);
}

void MainWindow::watchControls() {
    connectRules();
    connectPickers();
    ConnectSettingsChanges(*this, this, [this] {
        if (previewWindow_ != nullptr) LoadWebViews()->previewSettingsChanged(*previewWindow_);
    });
    marks_ = std::make_unique<FieldMarks>(*this);
    connect(marks_.get(), &FieldMarks::warningsChanged, this, &MainWindow::warningsChanged);
}

void MainWindow::connectRules() {
    for (const OptionRule& rule : OptionRules) {
        const int choices = FindSettingsField(rule.group)->choices;
        for (int i = 0; i < choices; ++i) {
            auto* option = FindControlAs<QRadioButton>(*this, ControlName(rule.group, i));
            connect(option, &QRadioButton::toggled, this, [this, rule, i](bool checked) {
                if (checked) rule.apply(*this, i);
            });
        }
    }
    connect(FindControlAs<QLineEdit>(*this, "BG_T_Image"), &QLineEdit::textChanged, this,
            [this](const QString& text) { ApplyImageRule(*this, text); });
}

void MainWindow::connectPickers() {
    for (const PickerFamily& family : PickerFamilies) {
        const SettingsField& field = *FindSettingsField(family.field);
        for (int i = 0; i < field.size; ++i) {
            const int index = field.isRow ? i : -1;
            auto* swatch = FindControlAs<ColourSwatch>(*this, ControlName(family.swatch, index));
            auto* box = FindControlAs<QLineEdit>(*this, ControlName(family.field, index));
            connect(swatch, &ColourSwatch::clicked, this,
                    [this, swatch, box] { pickColour(*swatch, *box); });
        }
    }
}

QWidget* MainWindow::browser() {
    if (browser_ == nullptr) createBrowser();
    return browser_;
}

void MainWindow::createBrowser() {
    WebViews* views = LoadWebViews();
    if (views == nullptr) return;
    // The page of the last preview, of this run or an earlier one: only a
    // regular file (a FIFO put in its place would hold the engine's reader,
    // and with it the program's exit, until something writes to it).
    const QString page = PagePath();
    // Until the hidden pages are made, nothing can have changed a control
    // (every input, command and file makes them first): the controls hold
    // the start record.
    browser_ = views->createPreviewView(
        tabs_->page(PreviewTab), QFileInfo(page).isFile() ? QUrl::fromLocalFile(page) : QUrl(),
        hiddenPagesBuilt_ ? ReadSettings(*this) : StyleSettings{});
    Place(*browser_, PreviewView);
    browser_->setAccessibleName(QStringLiteral("プレビュー"));
    if (hiddenPagesBuilt_) placeBrowserInTabOrder();
    if (isVisible()) browser_->show();
}

void MainWindow::placeBrowserInTabOrder() {
    // Created late, the view still takes its designed place in the Tab
    // order: after the pages' controls, before the source box. Qt moves a
    // widget in that order only next to one that takes the focus, and only
    // while it takes the focus itself; the view's inner widget, made when
    // it loads, moves with it.
    QWidget* before = source_->previousInFocusChain();
    while (before == browser_ || browser_->isAncestorOf(before) ||
           before->focusPolicy() == Qt::NoFocus) {
        before = before->previousInFocusChain();
    }
    const Qt::FocusPolicy policy = browser_->focusPolicy();
    browser_->setFocusPolicy(Qt::StrongFocus);
    QWidget::setTabOrder(before, browser_);
    browser_->setFocusPolicy(policy);
}

WebViews* MainWindow::webViews() {
    QString problem;
    WebViews* views = LoadWebViews(&problem);
    if (views == nullptr) {
        QMessageBox failure(QMessageBox::Warning, QStringLiteral("プレビュー"), problem,
                            QMessageBox::Ok, this);
        execModal(failure);
    }
    return views;
}

bool MainWindow::event(QEvent* event) {
    // Starting the web engine takes longer than building every control, so
    // it waits until the window has painted once. The pages not shown at
    // start follow the view: they are made while the engine starts its
    // processes and loads the page, when this thread mostly waits.
    if (event->type() == QEvent::Paint && !browserScheduled_) {
        browserScheduled_ = true;
        QTimer::singleShot(0, this, [this] {
            browser();
            buildHiddenPages();
            emit firstPainted();
        });
    }
    return QMainWindow::event(event);
}

void MainWindow::runSourceCommand() {
    buildHiddenPages();
    showSourceBlock(askSourceLayout());
}

LayoutMode MainWindow::askSourceLayout() {
    QMessageBox question(QMessageBox::Question, QStringLiteral("改行の確認"),
                         QStringLiteral("各属性ごとに改行を入れますか？"),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setDefaultButton(QMessageBox::Yes);
    const bool expanded = execModal(question) == QMessageBox::Yes;
    return expanded ? LayoutMode::Expanded : LayoutMode::Compact;
}

void MainWindow::showSourceBlock(LayoutMode layout) {
    buildHiddenPages();
    sourceLayout_ = layout;
    source_->setPlainText(SourceText(ReadSettings(*this), layout));
    tabs_->setCurrentIndex(SourceTab);
}

void MainWindow::copySource() {
    buildHiddenPages();
    // The copy remembers the answer as the Source command does.
    if (!sourceLayout_) sourceLayout_ = askSourceLayout();
    QGuiApplication::clipboard()->setText(SourceText(ReadSettings(*this), *sourceLayout_));
}

void MainWindow::runPreviewCommand() {
    buildHiddenPages();
    const StyleSettings settings = ReadSettings(*this);
    const PreviewResult result = WritePreviewPage(settings);
    if (!result.ok()) {
        QMessageBox failure(QMessageBox::Warning, QStringLiteral("プレビュー更新"),
                            result.message(), QMessageBox::Ok, this);
        execModal(failure);
        return;
    }
    WebViews* views = webViews();
    if (views == nullptr) return;
    views->showPreviewPage(*browser(), QUrl::fromLocalFile(PagePath()), settings);
    tabs_->setCurrentIndex(PreviewTab);
}

void MainWindow::runPreviewWindowCommand() {
    buildHiddenPages();
    QAction* entry = findChild<QAction*>(QStringLiteral("IDMPreviewWindow"));
    if (!entry->isChecked()) {
        if (previewWindow_ != nullptr) previewWindow_->close();
        return;
    }
    WebViews* views = webViews();
    if (views == nullptr) {
        entry->setChecked(false);
        return;
    }
    if (previewWindow_ == nullptr) {
        previewWindow_ = views->createPreviewWindow([this] { return ReadSettings(*this); },
                                                    [entry] { entry->setChecked(false); }, this);
        // The shortcut closes the window from inside it too.
        previewWindow_->addAction(entry);
        views->setPreviewWarnings(*previewWindow_, currentWarnings());
        connect(this, &MainWindow::warningsChanged, previewWindow_,
                [this, views](const QStringList& warnings) {
                    views->setPreviewWarnings(*previewWindow_, warnings);
                });
    }
    views->openPreviewWindow(*previewWindow_);
}

void MainWindow::runVersionCommand() {
    AboutBox about(this);
    execModal(about);
}

void MainWindow::runExitCommand() {
    endRun();
}

void MainWindow::pickColour(ColourSwatch& swatch, QLineEdit& field) {
    buildHiddenPages();
    // One dialog for the run, made on the first pick: made with the window,
    // it took some 2.5 MiB that most runs never use (its texts alone load a
    // second Japanese font file) and longer to build than a page of controls.
    if (colourDialog_ == nullptr) {
        colourDialog_ = new QColorDialog(this);
        colourDialog_->setObjectName(QStringLiteral("CmnDlg1"));
        colourDialog_->setOption(QColorDialog::DontUseNativeDialog);
    }
    // Every opening starts from the colour last confirmed in any picker
    // (black before the first), never from a colour shown and then cancelled.
    colourDialog_->setCurrentColor(confirmedColour_);
    if (execModal(*colourDialog_) != QDialog::Accepted) return;
    const QColor colour = colourDialog_->selectedColor().toRgb();
    confirmedColour_ = colour;
    swatch.setColour(QColor(colour.red(), colour.green(), colour.blue()));
    field.setText(QString::fromStdString(FormatHtmlColour(ColourValue(colour))));
}

int MainWindow::execModal(QDialog& dialog) {
    const int result = dialog.exec();
    // Take the keyboard focus back, also where no window manager returns it,
    // so that the menus' access keys keep working.
    activateWindow();
    return result;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    endRun();
}

}  // namespace tavisko::ui
