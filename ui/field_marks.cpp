#include "ui/field_marks.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "checks/field_warnings.h"
#include "ui/control_lookup.h"
#include "ui/form_layout.h"
#include "ui/qt_text.h"
#include "ui/settings_controls.h"

namespace tavisko::ui {
namespace {

// What a field held before its mark, given back when the mark goes.
constexpr char PlainToolTipProperty[] = "taviskoPlainToolTip";
constexpr char PlainDescriptionProperty[] = "taviskoPlainDescription";
constexpr char PlainStyleProperty[] = "taviskoPlainStyleSheet";

// A red frame drawn inside the field's own rectangle, so that nothing of the
// fixed layout moves. Only a marked field gets a style sheet: the others keep
// the look of the system's style.
const QString MarkStyle = QStringLiteral(
    "QLineEdit[taviskoWarning=\"true\"], QComboBox[taviskoWarning=\"true\"]"
    " { border: 2px solid #D00000; }");

QString DisplayText(const FieldWarning& warning) {
    return ToQString(DescribeField(warning.field, warning.index)) + u'：' +
           QString::fromStdString(warning.message);
}

// An editable list takes the focus in its line edit, which a screen reader
// reads out: the line edit carries the description as well.
void SetDescription(QWidget& field, const QString& description) {
    field.setAccessibleDescription(description);
    if (auto* list = qobject_cast<QComboBox*>(&field); list && list->lineEdit()) {
        list->lineEdit()->setAccessibleDescription(description);
    }
}

// A style sheet set or taken away can leave the field with the
// application's default font rather than the window's Japanese one: the
// field is given its frame's font again. (No field has a font of its own.)
void KeepWindowFont(QWidget& field) {
    field.setFont(field.parentWidget()->font());
}

void Mark(QWidget& field, const QString& why) {
    if (!field.property(WarningProperty).toBool()) {
        field.setProperty(PlainToolTipProperty, field.toolTip());
        field.setProperty(PlainDescriptionProperty, field.accessibleDescription());
        field.setProperty(PlainStyleProperty, field.styleSheet());
        field.setProperty(WarningProperty, true);
        field.setStyleSheet(MarkStyle);
        KeepWindowFont(field);
    }
    field.setToolTip(why);
    SetDescription(field, why);
}

void Unmark(QWidget& field) {
    if (!field.property(WarningProperty).toBool()) return;
    field.setProperty(WarningProperty, QVariant());
    field.setStyleSheet(field.property(PlainStyleProperty).toString());
    KeepWindowFont(field);
    field.setToolTip(field.property(PlainToolTipProperty).toString());
    SetDescription(field, field.property(PlainDescriptionProperty).toString());
}

}  // namespace

QStringList WarningTexts(const StyleSettings& settings) {
    QStringList texts;
    for (const FieldWarning& warning : FindFieldWarnings(settings)) {
        texts << DisplayText(warning);
    }
    return texts;
}

FieldMarks::FieldMarks(QWidget& form) : form_(form) {
    ConnectSettingsChanges(form, this, [this] { changed(); });
    refresh();
}

FieldMarks::Hold::Hold(FieldMarks& marks) : marks_(marks) {
    ++marks_.holds_;
}

FieldMarks::Hold::~Hold() {
    if (--marks_.holds_ == 0 && marks_.missed_) marks_.refresh();
}

void FieldMarks::changed() {
    if (holds_ > 0) {
        missed_ = true;
    } else {
        refresh();
    }
}

void FieldMarks::refresh() {
    missed_ = false;
    // Every field with its reasons, one line each, in the order of the checks.
    std::vector<std::pair<QWidget*, QStringList>> marks;
    QStringList texts;
    for (const FieldWarning& warning : FindFieldWarnings(ReadSettings(form_))) {
        texts << DisplayText(warning);
        QWidget* field = FindControl(form_, ControlName(warning.field, warning.index));
        auto same = [field](const auto& mark) { return mark.first == field; };
        auto it = std::find_if(marks.begin(), marks.end(), same);
        if (it == marks.end()) it = marks.insert(marks.end(), {field, {}});
        it->second << QString::fromStdString(warning.message);
    }

    for (const QPointer<QWidget>& field : marked_) {
        auto same = [&field](const auto& mark) { return mark.first == field.data(); };
        if (field && std::none_of(marks.begin(), marks.end(), same)) Unmark(*field);
    }
    marked_.clear();
    for (const auto& [field, reasons] : marks) {
        Mark(*field, reasons.join(u'\n'));
        marked_.emplace_back(field);
    }

    if (texts != warnings_) {
        warnings_ = texts;
        emit warningsChanged(warnings_);
    }
}

}  // namespace tavisko::ui
