#include "ui/control_lookup.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <unordered_map>

#include "ui/qt_text.h"

namespace tavisko::ui {
namespace {

// The named widgets under one root. Finding a name walks every widget under
// the root, and the window has hundreds while the Preview command reads
// every field, so each root is walked once and its names kept.
struct ControlIndex {
    QHash<QString, QPointer<QWidget>> byName;
    // Names that more than one widget bears: these are always looked up as
    // findChild does, which prefers the shallower one.
    QSet<QString> shared;
};

std::unordered_map<const QObject*, ControlIndex>& Indexes() {
    static std::unordered_map<const QObject*, ControlIndex> indexes;
    return indexes;
}

ControlIndex& IndexOf(const QWidget& root) {
    auto [entry, made] = Indexes().try_emplace(&root);
    if (made) {
        ControlIndex& index = entry->second;
        for (QWidget* widget : root.findChildren<QWidget*>()) {
            const QString name = widget->objectName();
            if (name.isEmpty() || index.shared.contains(name)) continue;
            if (index.byName.contains(name)) {
                index.byName.remove(name);
                index.shared.insert(name);
                continue;
            }
            index.byName.insert(name, widget);
        }
        QObject::connect(&root, &QObject::destroyed, [key = &root] { Indexes().erase(key); });
    }
    return entry->second;
}

bool IsUnder(const QObject& root, const QObject* object) {
    for (; object != nullptr; object = object->parent()) {
        if (object == &root) return true;
    }
    return false;
}

}  // namespace

QWidget* FindControl(const QWidget& root, std::string_view name) {
    const QString key = ToQString(name);
    ControlIndex& index = IndexOf(root);
    const auto kept = index.byName.constFind(key);
    if (kept != index.byName.constEnd()) {
        QWidget* control = kept->data();
        // Still there, still so named and still under root.
        if (control != nullptr && control->objectName() == key &&
            IsUnder(root, control->parent())) {
            return control;
        }
    }
    // A name the index lacks, or one whose widget has changed since: looked
    // up the slow way, and kept unless other widgets bear it too.
    auto* control = root.findChild<QWidget*>(key);
    if (control == nullptr) {
        qFatal("No control named %.*s", static_cast<int>(name.size()), name.data());
    }
    if (!index.shared.contains(key)) index.byName.insert(key, control);
    return control;
}

}  // namespace tavisko::ui
