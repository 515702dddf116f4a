/*
 * Builds a table that reaches each StyleSettings member by name. Field reads a member's kind, row
 * flag and size from its type through MemberTraits, and stores RefTo for that member: a function
 * that, given any record, returns spans or a pointer into it. The table holds no record, so one
 * table serves every record, and a FieldRef stays valid only while its record lives.
 * FindSettingsField scans the table by name.
 */
#include "style/settings_fields.h"

#include <type_traits>

namespace tavisko {
namespace {

// Only declared: a member whose type has no specialization below fails to compile in Field.
template <typename T>
struct MemberTraits;

template <>
struct MemberTraits<std::string> {
    static constexpr FieldKind kind = FieldKind::Text;
    static constexpr bool isRow = false;
    static constexpr int size = 1;
};

template <>
struct MemberTraits<int> {
    static constexpr FieldKind kind = FieldKind::Option;
    static constexpr bool isRow = false;
    static constexpr int size = 1;
};

// The row's element type picks the kind: Check4 gives Check, a row, size 4; Text2 gives Text, a
// row, size 2.
template <typename E, std::size_t N>
struct MemberTraits<std::array<E, N>> {
    static_assert(std::is_same_v<E, std::string> || std::is_same_v<E, bool>);
    static constexpr FieldKind kind = std::is_same_v<E, bool> ? FieldKind::Check : FieldKind::Text;
    static constexpr bool isRow = true;
    static constexpr int size = static_cast<int>(N);
};

// The member pointer is a template argument, so each field gets its own function, which the table
// can hold as a plain pointer.
template <auto Member>
FieldRef RefTo(StyleSettings& s) {
    auto& value = s.*Member;
    using T = std::remove_reference_t<decltype(value)>;
    FieldRef ref;
    if constexpr (std::is_same_v<T, std::string>) {
        // A single text becomes a one-element span, so Texts(s)[0] reads single and row text
        // fields alike.
        ref.texts = std::span<std::string>(&value, 1);
    } else if constexpr (std::is_same_v<T, int>) {
        ref.option = &value;
    } else if constexpr (std::is_same_v<typename T::value_type, bool>) {
        ref.checks = std::span<bool>(value);
    } else {
        ref.texts = std::span<std::string>(value);
    }
    return ref;
}

// choices is the number of buttons of an option group; 0 for other fields.
template <auto Member>
constexpr SettingsField Field(std::string_view name, int choices = 0) {
    using T = std::remove_cvref_t<decltype(std::declval<StyleSettings&>().*Member)>;
    return {name,    MemberTraits<T>::kind, MemberTraits<T>::isRow, MemberTraits<T>::size,
            choices, &RefTo<Member>};
}

using S = StyleSettings;

}  // namespace

// Option counts follow the values listed in StyleSettings; for example, BG_Op_ImgSet1 runs 0 to 3,
// which gives 4. Fewer than 42 entries would leave the rest value-initialised with empty names,
// and more would not compile.
const std::array<SettingsField, 42> SettingsFields{{
    Field<&S::T_Option1>("T_Option1", 2),
    Field<&S::T_Cmb_Font>("T_Cmb_Font"),
    Field<&S::T_Cmb_FontSize1>("T_Cmb_FontSize1"),
    Field<&S::T_Cmb_FontSize2>("T_Cmb_FontSize2"),
    Field<&S::T_T_Color>("T_T_Color"),
    Field<&S::T_Check_Bold>("T_Check_Bold"),
    Field<&S::T_Check_Italic>("T_Check_Italic"),

    Field<&S::L_T_Color>("L_T_Color"),
    Field<&S::L_Check_Bold>("L_Check_Bold"),
    Field<&S::L_Check_Italic>("L_Check_Italic"),
    Field<&S::L_Check_OverLine>("L_Check_OverLine"),
    Field<&S::L_Check_UnderLine>("L_Check_UnderLine"),
    Field<&S::L_Check_CenterLine>("L_Check_CenterLine"),
    Field<&S::L_T_BColor>("L_T_BColor"),

    Field<&S::Ta_T_Color>("Ta_T_Color"),
    Field<&S::Ta_Cmb_Width1>("Ta_Cmb_Width1"),
    Field<&S::Ta_Cmb_Width2>("Ta_Cmb_Width2"),
    Field<&S::Ta_Cmb_Style>("Ta_Cmb_Style"),
    Field<&S::Ta_Cmb_Margin1>("Ta_Cmb_Margin1"),
    Field<&S::Ta_Cmb_Margin2>("Ta_Cmb_Margin2"),
    Field<&S::Ta_Cmb_Padding1>("Ta_Cmb_Padding1"),
    Field<&S::Ta_Cmb_Padding2>("Ta_Cmb_Padding2"),
    Field<&S::Ta_T_BColor>("Ta_T_BColor"),

    Field<&S::BG_T_Color>("BG_T_Color"),
    Field<&S::BG_T_Image>("BG_T_Image"),
    Field<&S::BG_Op_ImgSet1>("BG_Op_ImgSet1", 4),
    Field<&S::BG_Op_ImgSet2Side>("BG_Op_ImgSet2Side", 3),
    Field<&S::BG_Op_ImgSet2Length>("BG_Op_ImgSet2Length", 3),
    Field<&S::BG_Op_Scroll>("BG_Op_Scroll", 2),

    Field<&S::Bar_T_Color>("Bar_T_Color"),

    Field<&S::Oth_Cmb_Margin1>("Oth_Cmb_Margin1"),
    Field<&S::Oth_Cmb_Margin2>("Oth_Cmb_Margin2"),
    Field<&S::Oth_Op_Border>("Oth_Op_Border", 2),
    Field<&S::Oth_T_Color>("Oth_T_Color"),
    Field<&S::Oth_Cmb_BWidth1>("Oth_Cmb_BWidth1"),
    Field<&S::Oth_Cmb_BWidth2>("Oth_Cmb_BWidth2"),
    Field<&S::Oth_Cmb_BStyle>("Oth_Cmb_BStyle"),
    Field<&S::Oth_Cmb_LSpase1>("Oth_Cmb_LSpase1"),
    Field<&S::Oth_Cmb_LSpase2>("Oth_Cmb_LSpase2"),
    Field<&S::Oth_Cmb_Mouse>("Oth_Cmb_Mouse"),
    Field<&S::Oth_Cmb_LinkZure1>("Oth_Cmb_LinkZure1"),
    Field<&S::Oth_Cmb_LinkZure2>("Oth_Cmb_LinkZure2"),
}};

// Case-sensitive linear scan; the pointer is into the static table.
const SettingsField* FindSettingsField(std::string_view name) {
    for (const SettingsField& field : SettingsFields) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

}  // namespace tavisko
