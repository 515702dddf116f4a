#include "ui/page_builder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWheelEvent>
#include <limits>

#include "ui/colour_swatch.h"
#include "ui/fonts.h"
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
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QString Caption(const ControlDesign& design, int row) {
    std::string_view caption = design.caption;
    if (!design.rowCaptions.empty() && row >= 0 &&
        static_cast<std::size_t>(row) < design.rowCaptions.size()) {
        caption = design.rowCaptions[static_cast<std::size_t>(row)];
    }
    return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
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

QComboBox* CreateList(QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setEditable(true);
    // Typed text is the field's value as it stands: never added to the list,
    // never completed or case-folded into an entry.
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    list->setMaxVisibleItems(16);
    list->lineEdit()->setMaxLength(NoLengthLimit);
    // Focus by click or Tab only, never by the wheel.
    list->setFocusPolicy(Qt::StrongFocus);
    list->installEventFilter(new FocusedWheelOnly(list));
    return list;
}

QWidget* CreateWidget(const ControlDesign& design, int row, QWidget* parent) {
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
        return CreateList(parent);
    case ControlKind::CheckBox:
        return new QCheckBox(caption, parent);
    case ControlKind::OptionButton:
        return new QRadioButton(caption, parent);
    }
    return nullptr;
}

}  // namespace

void BuildControls(QWidget* parent, std::span<const ControlDesign> designs, int row, int dx,
                   int dy) {
    for (const ControlDesign& design : designs) {
        QWidget* widget = CreateWidget(design, row, parent);
        widget->setObjectName(ResolveName(design.name, row));
        widget->setGeometry(PxRect(design.x + dx, design.y + dy, design.width, design.height));
        auto* label = qobject_cast<QLabel*>(widget);
        if (label != nullptr && !label->wordWrap()) FitTextToWidth(*label);
        if (design.children.empty()) continue;
        if (design.firstRow < 0) {
            BuildControls(widget, design.children, row);
            continue;
        }
        for (int i = 0; i < design.rowCount; ++i) {
            BuildControls(widget, design.children, design.firstRow + i, 0, i * design.rowStep);
        }
    }
}

}  // namespace tavisko::ui
