#include "ui/accessible_names.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QVariant>

namespace tavisko::ui {
namespace {

// Where a control keeps its name part and a frame its own words.
constexpr char NamePartProperty[] = "taviskoNamePart";
constexpr char FrameWordsProperty[] = "taviskoFrameWords";

QGroupBox* NearestFrame(const QWidget& control) {
    for (QWidget* up = control.parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto* frame = qobject_cast<QGroupBox*>(up)) return frame;
    }
    return nullptr;
}

}  // namespace

void SetNameAfterFrame(QWidget& control, const QString& rowAndColumn) {
    control.setProperty(NamePartProperty, rowAndColumn);
}

void SetFrameNameWords(QGroupBox& frame, const QString& words) {
    frame.setProperty(FrameWordsProperty, words);
}

void NameControlsOf(QGroupBox& frame) {
    // Without a name of its own, a frame inside another would read as the
    // outer frame's caption.
    frame.setAccessibleName(frame.title());
    const QVariant ownWords = frame.property(FrameWordsProperty);
    const QString words = ownWords.isValid() ? ownWords.toString() : frame.title();
    for (QWidget* control : frame.findChildren<QWidget*>()) {
        const QVariant part = control->property(NamePartProperty);
        if (!part.isValid() || NearestFrame(*control) != &frame) continue;
        const QString name = words + u' ' + part.toString();
        control->setAccessibleName(name);
        // An editable list takes the focus in its line edit, and on some
        // systems the list's own node reports its text as its name: the line
        // edit carries the name as well.
        if (auto* list = qobject_cast<QComboBox*>(control); list && list->lineEdit()) {
            list->lineEdit()->setAccessibleName(name);
        }
    }
}

}  // namespace tavisko::ui
