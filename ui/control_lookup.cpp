#include "ui/control_lookup.h"

#include "ui/qt_text.h"

namespace tavisko::ui {

QWidget* FindControl(const QWidget& root, std::string_view name) {
    auto* control = root.findChild<QWidget*>(ToQString(name));
    if (control == nullptr) {
        qFatal("No control named %.*s", static_cast<int>(name.size()), name.data());
    }
    return control;
}

}  // namespace tavisko::ui
