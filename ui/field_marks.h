// Marks on the main window's fields whose texts cannot be what they stand
// for: a colour field that holds no colour, a number field that holds no
// number, a text colour hard to read on its background. A marked field gets
// a red frame, a tool tip and an accessible description that say why; the
// marks follow every change of the controls. They only inform: nothing is
// blocked, and the settings read from the controls stay as typed.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <vector>

#include "style/style_settings.h"

class QWidget;

namespace tavisko::ui {

// The warnings for settings as display texts, one per warning, in the order
// the checks give them: what the field stands for, then why
// ("本文の文字色：文字色と背景色のコントラスト比が 1.00:1 です（…）").
QStringList WarningTexts(const StyleSettings& settings);

// A marked field carries this dynamic property, set to true.
inline constexpr char WarningProperty[] = "taviskoWarning";

class FieldMarks : public QObject {
    Q_OBJECT

public:
    // Watches every control of form that holds a settings field and marks
    // the fields of the settings they hold now.
    explicit FieldMarks(QWidget& form);

    // The display texts of the warnings that the marks show now.
    const QStringList& warnings() const { return warnings_; }

    // Reads the controls again and moves the marks to the fields that now
    // need one. The controls' changes run it; nothing else has to.
    void refresh();

    // Keeps the marks as they are while a whole record goes into the
    // controls (新規, 開く), so that they follow once, when the last hold
    // ends, instead of once for every field written.
    class Hold {
    public:
        explicit Hold(FieldMarks& marks);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        FieldMarks& marks_;
    };

signals:
    // The display texts, each time they become different.
    void warningsChanged(const QStringList& warnings);

private:
    void changed();

    QWidget& form_;
    int holds_ = 0;
    bool missed_ = false;  // a change came during a hold
    std::vector<QPointer<QWidget>> marked_;
    QStringList warnings_;
};

}  // namespace tavisko::ui
