#include "ui/settings_controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringList>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "style/settings_fields.h"
#include "style/vocabularies.h"
#include "ui/control_lookup.h"
#include "ui/form_layout.h"
#include "ui/qt_text.h"

namespace tavisko::ui {
namespace {

std::string MemberName(const SettingsField& field, int index) {
    return ControlName(field.name, field.isRow ? index : -1);
}

// The names of the controls ReadSettings reads, in its order: the field
// table's, each field member by member (a text field's or check's member),
// an option group button by button.
const std::vector<std::string>& ReadMembers() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const SettingsField& field : SettingsFields) {
            const bool option = field.kind == FieldKind::Option;
            for (int i = 0; i < (option ? field.choices : field.size); ++i) {
                list.push_back(option ? ControlName(field.name, i) : MemberName(field, i));
            }
        }
        return list;
    }();
    return names;
}

// The controls of ReadMembers() under one form, found once: the Preview
// command and every live update read them all. A control that has gone,
// been renamed or left the form since is looked up again (FindControl). A
// rename is heard as it happens rather than checked at each read: reading
// an object's name costs more than reading a field's text.
class ReadControls {
public:
    explicit ReadControls(const QWidget& form)
        : form_(form),
          controls_(std::make_shared<std::vector<QPointer<QWidget>>>(ReadMembers().size())) {}

    // The control of ReadMembers()[index].
    QWidget* at(std::size_t index) {
        QPointer<QWidget>& kept = (*controls_)[index];
        QWidget* control = kept.data();
        if (control == nullptr || !form_.isAncestorOf(control)) {
            control = FindControl(form_, ReadMembers()[index]);
            kept = control;
            // The table may go before the control: it is held weakly.
            std::weak_ptr<std::vector<QPointer<QWidget>>> table = controls_;
            QObject::connect(
                control, &QObject::objectNameChanged, control,
                [table, index, control] {
                    const auto controls = table.lock();
                    if (controls && (*controls)[index] == control) (*controls)[index] = nullptr;
                },
                Qt::SingleShotConnection);
        }
        return control;
    }

    // The same as a control of kind T; another kind is a fault of the
    // window's design tables, as for FindControlAs.
    template <typename T>
    T* as(std::size_t index) {
        auto* control = qobject_cast<T*>(at(index));
        if (control == nullptr) {
            qFatal("Control %s has an unexpected kind", ReadMembers()[index].c_str());
        }
        return control;
    }

private:
    const QWidget& form_;
    std::shared_ptr<std::vector<QPointer<QWidget>>> controls_;
};

// The table of each form read so far, dropped with the form.
ReadControls& ReadControlsOf(const QWidget& form) {
    static std::unordered_map<const QWidget*, ReadControls> tables;
    auto [entry, made] = tables.try_emplace(&form, form);
    if (made) QObject::connect(&form, &QObject::destroyed, [key = &form] { tables.erase(key); });
    return entry->second;
}

std::string ReadText(ReadControls& controls, std::size_t index) {
    QWidget* control = controls.at(index);
    if (auto* list = qobject_cast<QComboBox*>(control)) return list->currentText().toStdString();
    return controls.as<QLineEdit>(index)->text().toStdString();
}

void WriteText(QWidget& form, const std::string& name, const std::string& text) {
    QWidget* control = FindControl(form, name);
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        list->setEditText(QString::fromStdString(text));
        return;
    }
    FindControlAs<QLineEdit>(form, name)->setText(QString::fromStdString(text));
}

// Which vocabulary each list field offers.
struct ListVocabulary {
    std::string_view field;
    std::span<const std::string_view> entries;
};
constexpr ListVocabulary ListVocabularies[] = {
    {"T_Cmb_Font", FontNames},
    {"T_Cmb_FontSize1", FontSizes},
    {"T_Cmb_FontSize2", LengthUnits},
    {"Ta_Cmb_Width1", SmallNumbers},
    {"Ta_Cmb_Width2", LengthUnits},
    {"Ta_Cmb_Style", BorderStyleNames},
    {"Ta_Cmb_Margin1", SmallNumbers},
    {"Ta_Cmb_Margin2", LengthUnits},
    {"Ta_Cmb_Padding1", SmallNumbers},
    {"Ta_Cmb_Padding2", LengthUnits},
    {"Oth_Cmb_Margin1", SmallNumbers},
    {"Oth_Cmb_Margin2", LengthUnits},
    {"Oth_Cmb_BWidth1", SmallNumbers},
    {"Oth_Cmb_BWidth2", LengthUnits},
    {"Oth_Cmb_BStyle", BodyBorderStyleNames},
    {"Oth_Cmb_LSpase1", SmallNumbers},
    {"Oth_Cmb_LSpase2", LengthUnits},
    {"Oth_Cmb_Mouse", CursorNames},
    {"Oth_Cmb_LinkZure1", SmallNumbers},
    {"Oth_Cmb_LinkZure2", LengthUnits},
};

}  // namespace

StyleSettings ReadSettings(const QWidget& form) {
    StyleSettings settings;
    ReadControls& controls = ReadControlsOf(form);
    // The members come in the order of ReadMembers().
    std::size_t next = 0;
    for (const SettingsField& field : SettingsFields) {
        switch (field.kind) {
        case FieldKind::Text:
            for (std::string& text : field.Texts(settings)) text = ReadText(controls, next++);
            break;
        case FieldKind::Check:
            for (bool& check : field.Checks(settings)) {
                check = controls.as<QCheckBox>(next++)->isChecked();
            }
            break;
        case FieldKind::Option:
            for (int choice = 0; choice < field.choices; ++choice) {
                if (controls.as<QRadioButton>(next++)->isChecked()) field.Option(settings) = choice;
            }
            break;
        }
    }
    return settings;
}

void WriteSettings(QWidget& form, const StyleSettings& settings, const ControlFilter& only) {
    // The field table hands out mutable views; the copy keeps settings const.
    StyleSettings source = settings;
    for (const SettingsField& field : SettingsFields) {
        switch (field.kind) {
        case FieldKind::Text: {
            std::span<std::string> texts = field.Texts(source);
            for (int i = 0; i < field.size; ++i) {
                const std::string name = MemberName(field, i);
                if (Takes(only, name)) WriteText(form, name, texts[static_cast<std::size_t>(i)]);
            }
            break;
        }
        case FieldKind::Check: {
            std::span<bool> checks = field.Checks(source);
            for (int i = 0; i < field.size; ++i) {
                const std::string name = MemberName(field, i);
                if (!Takes(only, name)) continue;
                FindControlAs<QCheckBox>(form, name)
                    ->setChecked(checks[static_cast<std::size_t>(i)]);
            }
            break;
        }
        case FieldKind::Option: {
            const std::string name = ControlName(field.name, field.Option(source));
            if (Takes(only, name)) FindControlAs<QRadioButton>(form, name)->setChecked(true);
            break;
        }
        }
    }
}

void ConnectSettingsChanges(QWidget& form, QObject* context, const std::function<void()>& changed) {
    for (const SettingsField& field : SettingsFields) {
        const int members = field.kind == FieldKind::Option ? field.choices : field.size;
        for (int i = 0; i < members; ++i) {
            const std::string name =
                field.kind == FieldKind::Option ? ControlName(field.name, i) : MemberName(field, i);
            QWidget* control = FindControl(form, name);
            if (auto* list = qobject_cast<QComboBox*>(control)) {
                // Typing and picking an entry both change the edit text.
                QObject::connect(list, &QComboBox::editTextChanged, context, changed);
            } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
                QObject::connect(edit, &QLineEdit::textChanged, context, changed);
            } else {
                QObject::connect(FindControlAs<QAbstractButton>(form, name),
                                 &QAbstractButton::toggled, context, changed);
            }
        }
    }
}

void FillLists(QWidget& form, const ControlFilter& only) {
    for (const ListVocabulary& list : ListVocabularies) {
        const SettingsField* field = FindSettingsField(list.field);
        for (int i = 0; i < field->size; ++i) {
            const std::string name = MemberName(*field, i);
            if (!Takes(only, name)) continue;
            auto* box = FindControlAs<QComboBox>(form, name);
            const QString shown = box->currentText();
            // One insertion for the whole list: the list updates itself
            // once instead of after every entry.
            QStringList entries;
            entries.reserve(static_cast<qsizetype>(list.entries.size()));
            for (std::string_view entry : list.entries) entries.append(ToQString(entry));
            {
                // The list is not told of its entries: told, an empty list
                // selects the first and lays its text out in the field, only
                // for the field to take back its own text. It reads them from
                // its model whenever it opens or is asked for them.
                const QSignalBlocker unheard(box->model());
                box->addItems(entries);
            }
            // No entry is selected; the field keeps the text it had.
            box->setCurrentIndex(-1);
            box->setEditText(shown);
        }
    }
}

}  // namespace tavisko::ui
