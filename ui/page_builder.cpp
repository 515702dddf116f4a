#include "ui/page_builder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "ui/colour_swatch.h"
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

QString Caption(const ControlSpec& spec, int row) {
    std::string_view caption = spec.caption;
    if (!spec.rowCaptions.empty() && row >= 0 &&
        static_cast<std::size_t>(row) < spec.rowCaptions.size()) {
        caption = spec.rowCaptions[static_cast<std::size_t>(row)];
    }
    return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

QComboBox* CreateList(QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setEditable(true);
    // Typed text is the field's value as it stands: never added to the list,
    // never completed or case-folded into an entry.
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    list->setMaxVisibleItems(16);
    return list;
}

QWidget* CreateWidget(const ControlSpec& spec, int row, QWidget* parent) {
    const QString caption = Caption(spec, row);
    switch (spec.kind) {
        case ControlKind::Frame:
            return new QGroupBox(caption, parent);
        case ControlKind::Panel:
            return new QWidget(parent);
        case ControlKind::Label: {
            auto* label = new QLabel(caption, parent);
            label->setTextFormat(Qt::PlainText);
            // Only the multi-line note is taller than one row.
            label->setWordWrap(spec.height > 300);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return label;
        }
        case ControlKind::Swatch:
            return new ColourSwatch(parent);
        case ControlKind::TextBox:
            return new QLineEdit(parent);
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

void BuildControls(QWidget* parent, std::span<const ControlSpec> specs, int row, int dx,
                   int dy) {
    for (const ControlSpec& spec : specs) {
        QWidget* widget = CreateWidget(spec, row, parent);
        widget->setObjectName(ResolveName(spec.name, row));
        widget->setGeometry(PxRect(spec.x + dx, spec.y + dy, spec.width, spec.height));
        if (spec.children.empty()) continue;
        if (spec.firstRow < 0) {
            BuildControls(widget, spec.children, row);
            continue;
        }
        for (int i = 0; i < spec.rowCount; ++i) {
            BuildControls(widget, spec.children, spec.firstRow + i, 0, i * spec.rowStep);
        }
    }
}

}  // namespace tavisko::ui
