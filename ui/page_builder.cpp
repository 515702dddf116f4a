#include "ui/page_builder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWheelEvent>
#include <limits>

#include "ui/accessible_names.h"
#include "ui/colour_swatch.h"
#include "ui/fonts.h"
#include "ui/qt_text.h"
#include "ui/twips.h"

namespace tavisko::ui {
namespace {

// "Name(i)" becomes "Name(row)"; other names stay as they are.
QString ResolveName(std::string_view name, int row) {
    constexpr std::string_view placeholder = "(i)";
    if (name.ends_with(placeholder)) {
        name.remove_suffix(placeholder.size());
        return QString::fromStdString(ControlName(name, row));
    }
    return ToQString(name);
}

QString Caption(const ControlDesign& design, int row) {
    std::string_view caption = design.caption;
    if (!design.rowCaptions.empty() && row >= 0 &&
        static_cast<std::size_t>(row) < design.rowCaptions.size()) {
        caption = design.rowCaptions[static_cast<std::size_t>(row)];
    }
    return ToQString(caption);
}

// No field cuts a text: a long pasted value (a data: address, say) reaches
// the block whole.
constexpr int NoLengthLimit = std::numeric_limits<int>::max();

// Keeps the wheel from changing a list that the user is only scrolling past:
// a list takes wheel turns only while it has the focus.
class FocusedWheelOnly : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Wheel) {
            auto* list = static_cast<QWidget*>(watched);
            if (!list->hasFocus()) {
                event->ignore();
                return true;
            }
        }
        return false;
    }
};

QLineEdit* CreateTextBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setMaxLength(NoLengthLimit);
    return box;
}

// The list takes its place before it becomes editable, which would
// otherwise size it to its contents first.
QComboBox* CreateList(QWidget* parent, const QRect& place) {
    auto* list = new QComboBox(parent);
    list->setGeometry(place);
    // Typed text is the field's value as it stands: never added to the list,
    // never completed or case-folded into an entry.
    MakeEditable(*list);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setMaxVisibleItems(16);
    list->lineEdit()->setMaxLength(NoLengthLimit);
    // Focus by click or Tab only, never by the wheel.
    list->setFocusPolicy(Qt::StrongFocus);
    list->installEventFilter(new FocusedWheelOnly(list));
    return list;
}

QWidget* CreateWidget(const ControlDesign& design, int row, QWidget* parent, const QRect& place) {
    const QString caption = Caption(design, row);
    switch (design.kind) {
    case ControlKind::Frame:
        return new QGroupBox(caption, parent);
    case ControlKind::Panel:
        return new QWidget(parent);
    case ControlKind::Label: {
        auto* label = new QLabel(caption, parent);
        label->setTextFormat(Qt::PlainText);
        // Only the multi-line note is taller than one row.
        label->setWordWrap(design.height > 300);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::Swatch:
        return new ColourSwatch(parent);
    case ControlKind::TextBox:
        return CreateTextBox(parent);
    case ControlKind::ComboBox:
        return CreateList(parent, place);
    case ControlKind::CheckBox:
        return new QCheckBox(caption, parent);
    case ControlKind::OptionButton:
        return new QRadioButton(caption, parent);
    }
    return nullptr;
}

// What the controls of one row learn from the label that captions it.
struct RowCaption {
    QString text;             // the last label's caption, the first words of names
    QLabel* label = nullptr;  // that label, until the first control after it is its buddy
};

// The part of a control's accessible name that follows its frame's words:
// the row caption and, in rows of several, the column. Labels, frames and
// panels get none.
QString NamePart(const ControlDesign& design, const QWidget& widget, const RowCaption& row) {
    QString column;
    switch (design.kind) {
    case ControlKind::Frame:
    case ControlKind::Panel:
    case ControlKind::Label:
        return {};
    case ControlKind::Swatch:
        column = widget.toolTip();
        break;
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
        column = qobject_cast<const QAbstractButton*>(&widget)->text();
        break;
    case ControlKind::TextBox:
    case ControlKind::ComboBox:
        column = ToQString(design.column);
        break;
    }
    QStringList words;
    if (!row.text.isEmpty()) words << row.text;
    if (!column.isEmpty()) words << column;
    return words.join(u' ');
}

void Build(QWidget* parent, std::span<const ControlDesign> designs, int row, int dx, int dy,
           RowCaption& caption) {
    for (const ControlDesign& design : designs) {
        const QRect place = PxRect(design.x + dx, design.y + dy, design.width, design.height);
        QWidget* widget = CreateWidget(design, row, parent, place);
        widget->setObjectName(ResolveName(design.name, row));
        widget->setGeometry(place);
        if (auto* label = qobject_cast<QLabel*>(widget);
            label != nullptr && design.kind == ControlKind::Label) {
            if (!label->wordWrap()) FitTextToWidthWhenShown(*label);
            caption = {label->text(), label};
            continue;
        }
        const QString namePart = NamePart(design, *widget, caption);
        if (!namePart.isEmpty()) {
            SetNameAfterFrame(*widget, namePart);
            if (caption.label != nullptr) caption.label->setBuddy(widget);
            caption.label = nullptr;
        }
        if (design.children.empty()) continue;
        if (design.kind == ControlKind::Panel) {
            // A panel only groups the options of its row.
            Build(widget, design.children, row, 0, 0, caption);
            continue;
        }
        auto* frame = static_cast<QGroupBox*>(widget);
        if (!design.nameCaption.empty()) SetFrameNameWords(*frame, ToQString(design.nameCaption));
        const int firstRow = design.firstRow < 0 ? row : design.firstRow;
        const int rowCount = design.firstRow < 0 ? 1 : design.rowCount;
        for (int i = 0; i < rowCount; ++i) {
            RowCaption inner;
            Build(widget, design.children, firstRow + i, 0, i * design.rowStep, inner);
        }
        NameControlsOf(*frame);
    }
}

// Whether the style shows the drop-down of a list, editable or not, as a
// pop-up menu with scroll arrows rather than as a plain list.
bool ShowsPopupMenu(const QComboBox& list, bool editable) {
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = editable;
    return list.style()->styleHint(QStyle::SH_ComboBox_Popup, &option, &list) != 0;
}

// A completer that stands in while a list takes its line edit. One for the
// whole run: a completer costs more to make than the line edit it serves
// (its proxy model connects itself to the item model framework's shared
// empty model by signal names).
QCompleter& PlaceholderCompleter() {
    static QCompleter* const placeholder = new QCompleter(QCoreApplication::instance());
    return *placeholder;
}

}  // namespace

void MakeEditable(QComboBox& list) {
    // setEditable(true) builds the drop-down while the list is not yet
    // editable, so in the style's look for a list that is not. Built later,
    // it takes the look for an editable one. The two agree where the style
    // has the same look for both, and for Fusion, which differs only in
    // scroll arrows that never show on an editable list.
    const bool sameLater =
        !ShowsPopupMenu(list, true) &&
        (!ShowsPopupMenu(list, false) || list.style()->name() == QLatin1String("fusion"));
    if (!sameLater) {
        list.setEditable(true);
        list.setCompleter(nullptr);
        return;
    }
    // What setEditable(true) does besides building the drop-down.
    auto* box = new QLineEdit(&list);
    box->setPalette(list.palette());
    // The list gives a line edit that comes without a completer one of its
    // own, which costs more to make than the line edit. This one has one
    // until the list has taken it, and then none: a placeholder shared by
    // every list, which no list uses.
    box->setCompleter(&PlaceholderCompleter());
    list.setLineEdit(box);
    box->setCompleter(nullptr);
    if (!list.testAttribute(Qt::WA_Resized)) list.adjustSize();
}

void BuildControls(QWidget* parent, std::span<const ControlDesign> designs, int row, int dx,
                   int dy) {
    RowCaption caption;
    Build(parent, designs, row, dx, dy, caption);
}

}  // namespace tavisko::ui
