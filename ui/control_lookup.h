// Finding a control of the main window by its name.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <string_view>

namespace tavisko::ui {

// The control of that object name under root. A missing control is a fault
// of the window's design tables, so it stops the program with a message.
// Root's widgets are walked once, at its first lookup, and their names kept
// while root lives; a widget made, renamed, moved or deleted later is looked
// up again, so the answer is always findChild's.
QWidget* FindControl(const QWidget& root, std::string_view name);

// Which controls a step over the whole window handles, by object name; an
// empty filter takes every control. The window gives its first page the
// start state before the other pages' controls exist, and theirs after.
using ControlFilter = std::function<bool(std::string_view name)>;

inline bool Takes(const ControlFilter& only, std::string_view name) {
    return !only || only(name);
}

template <typename T>
T* FindControlAs(const QWidget& root, std::string_view name) {
    auto* control = qobject_cast<T*>(FindControl(root, name));
    if (control == nullptr) {
        qFatal("Control %.*s has an unexpected kind", static_cast<int>(name.size()), name.data());
    }
    return control;
}

}  // namespace tavisko::ui
