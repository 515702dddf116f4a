#include "ui/control_lookup.h"

namespace tavisko::ui {

QWidget* FindControl(const QWidget& root, std::string_view name) {
    const QString objectName = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    auto* control = root.findChild<QWidget*>(objectName);
    if (control == nullptr) {
        qFatal("No control named %.*s", static_cast<int>(name.size()), name.data());
    }
    return control;
}

}  // namespace tavisko::ui
