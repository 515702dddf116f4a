// A table of every StyleSettings field by name, so that a settings file or a
// window can fill a record field by field without a hand-written line per
// field. A row field (T_Cmb_Font, Bar_T_Color, ...) has one member per index;
// a single field (BG_T_Color, T_Option1, ...) has one value and no index.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "style/style_settings.h"

namespace tavisko {

enum class FieldKind { Text, Check, Option };

// Where a field's values live in one record. Exactly one member is set, by
// the field's kind: texts for Text, checks for Check, option for Option.
struct FieldRef {
    std::span<std::string> texts;
    std::span<bool> checks;
    int* option = nullptr;
};

struct SettingsField {
    std::string_view name;
    FieldKind kind;
    bool isRow;   // addressed as Name[i] (Name(i) in the window)
    int size;     // members of the row; 1 for a single field
    int choices;  // Option fields: how many buttons the group has; else 0
    FieldRef (*ref)(StyleSettings&);

    std::span<std::string> Texts(StyleSettings& s) const { return ref(s).texts; }
    std::span<bool> Checks(StyleSettings& s) const { return ref(s).checks; }
    int& Option(StyleSettings& s) const { return *ref(s).option; }
};

// Every field of StyleSettings, tab by tab, in the order the record declares
// them.
extern const std::array<SettingsField, 42> SettingsFields;

// The field of that exact name, or nullptr.
const SettingsField* FindSettingsField(std::string_view name);

}  // namespace tavisko
