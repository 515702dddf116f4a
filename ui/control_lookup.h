// Finding a control of the main window by its name.
#pragma once

#include <QString>
#include <QWidget>
#include <string_view>

namespace tavisko::ui {

// The control of that object name under root. A missing control is a fault
// of the window's design tables, so it stops the program with a message.
QWidget* FindControl(const QWidget& root, std::string_view name);

template <typename T>
T* FindControlAs(const QWidget& root, std::string_view name) {
    auto* control = qobject_cast<T*>(FindControl(root, name));
    if (control == nullptr) {
        qFatal("Control %.*s has an unexpected kind", static_cast<int>(name.size()), name.data());
    }
    return control;
}

}  // namespace tavisko::ui
