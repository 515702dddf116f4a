// The start record and the field table that fills records by name.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "style/settings_fields.h"
#include "style/style_settings.h"

namespace tavisko {
namespace {

// Texts start empty except the unit fields, which are the names ending in '2' that contain "Cmb"
// and start as "pt"; checks start off, and options start at 0 except T_Option1, which starts at 1.
TEST(StyleSettings, StartState) {
    StyleSettings s;
    int units = 0;
    for (const SettingsField& field : SettingsFields) {
        SCOPED_TRACE(std::string(field.name));
        switch (field.kind) {
        case FieldKind::Text:
            for (std::string& text : field.Texts(s)) {
                // The unit rule is taken from the name, so a new field named this way must also
                // start as "pt" or the test fails.
                const bool isUnit =
                    field.name.ends_with('2') && field.name.find("Cmb") != field.name.npos;
                EXPECT_EQ(text, isUnit ? "pt" : "");
                units += isUnit;
            }
            break;
        case FieldKind::Check:
            for (bool check : field.Checks(s)) EXPECT_FALSE(check);
            break;
        case FieldKind::Option:
            EXPECT_EQ(field.Option(s), field.name == "T_Option1" ? 1 : 0);
            break;
        }
    }
    // Summing the rows: T_Cmb_FontSize2, Ta_Cmb_Width2, Ta_Cmb_Margin2, Ta_Cmb_Padding2 and
    // Oth_Cmb_LSpase2 with 2 each, Oth_Cmb_LinkZure2 with 4, and Oth_Cmb_Margin2 and
    // Oth_Cmb_BWidth2 with 1 each give 16.
    EXPECT_EQ(units, 16);
}

TEST(SettingsFields, ReachEveryFieldOnce) {
    // Mark every member through the table; each mark must land in a place of
    // its own, and the marked record must differ from the start in every field.
    StyleSettings marked;
    std::set<std::string_view> names;
    int members = 0;
    for (const SettingsField& field : SettingsFields) {
        // set::insert returns false in .second for a name already present, which flags a name
        // listed twice.
        EXPECT_TRUE(names.insert(field.name).second) << field.name << " listed twice";
        // Lookup by name must return the table's own entry, not a copy or another entry.
        EXPECT_EQ(FindSettingsField(field.name), &field);
        EXPECT_EQ(field.isRow, field.size > 1) << field.name;
        // Only options have choices; a text or check field with choices set, or an option without
        // them, fails here.
        EXPECT_EQ(field.kind == FieldKind::Option, field.choices > 0) << field.name;
        for (int i = 0; i < field.size; ++i) {
            ++members;
            switch (field.kind) {
            case FieldKind::Text:
                // A text member is marked with its name and index, for example "L_T_Color2", so
                // two entries that reach the same string would leave only the last mark.
                field.Texts(marked)[i] = std::string(field.name) + std::to_string(i);
                break;
            case FieldKind::Check:
                field.Checks(marked)[i] = true;
                break;
            case FieldKind::Option:
                // Stepping by one, modulo choices, moves each option off its start value:
                // T_Option1 goes from 1 to 0 and the others from 0 to 1.
                field.Option(marked) = (field.Option(marked) + 1) % field.choices;
                break;
            }
        }
    }
    // 94 members, the same count as the value lines the writer test expects.
    EXPECT_EQ(members, 94);
    StyleSettings start;
    for (const SettingsField& field : SettingsFields) {
        for (int i = 0; i < field.size; ++i) {
            SCOPED_TRACE(std::string(field.name) + "[" + std::to_string(i) + "]");
            switch (field.kind) {
            case FieldKind::Text:
                EXPECT_EQ(field.Texts(marked)[i], std::string(field.name) + std::to_string(i));
                break;
            case FieldKind::Check:
                EXPECT_TRUE(field.Checks(marked)[i]);
                break;
            case FieldKind::Option:
                EXPECT_NE(field.Option(marked), field.Option(start));
                break;
            }
        }
    }
    // Lookup is case-sensitive: "font" in lower case finds nothing.
    EXPECT_EQ(FindSettingsField("T_Cmb_font"), nullptr);
}

// A settings file and the window fill a record through the table by name, so
// each name must lead to the member of that very name: two members of one
// kind and size swapped in the table would still pass the test above.
TEST(SettingsFields, EachNameLeadsToItsOwnMember) {
    // Each case pairs a field name with a function returning the address of the member with that
    // very name, so the table's entry can be checked against it.
    struct Case {
        Case(const char* n, const void* (*m)(const StyleSettings&)) : name(n), member(m) {}
        const char* name;
        const void* (*member)(const StyleSettings&);
    };
// The macro turns the member name into the case's string with #field and into a lambda that
// returns that member's address, so name and member cannot drift apart.
#define TAVISKO_MEMBER(field) \
    Case(#field, [](const StyleSettings& s) -> const void* { return &s.field; })
    const Case cases[] = {
        TAVISKO_MEMBER(T_Option1),          TAVISKO_MEMBER(T_Cmb_Font),
        TAVISKO_MEMBER(T_Cmb_FontSize1),    TAVISKO_MEMBER(T_Cmb_FontSize2),
        TAVISKO_MEMBER(T_T_Color),          TAVISKO_MEMBER(T_Check_Bold),
        TAVISKO_MEMBER(T_Check_Italic),     TAVISKO_MEMBER(L_T_Color),
        TAVISKO_MEMBER(L_Check_Bold),       TAVISKO_MEMBER(L_Check_Italic),
        TAVISKO_MEMBER(L_Check_OverLine),   TAVISKO_MEMBER(L_Check_UnderLine),
        TAVISKO_MEMBER(L_Check_CenterLine), TAVISKO_MEMBER(L_T_BColor),
        TAVISKO_MEMBER(Ta_T_Color),         TAVISKO_MEMBER(Ta_Cmb_Width1),
        TAVISKO_MEMBER(Ta_Cmb_Width2),      TAVISKO_MEMBER(Ta_Cmb_Style),
        TAVISKO_MEMBER(Ta_Cmb_Margin1),     TAVISKO_MEMBER(Ta_Cmb_Margin2),
        TAVISKO_MEMBER(Ta_Cmb_Padding1),    TAVISKO_MEMBER(Ta_Cmb_Padding2),
        TAVISKO_MEMBER(Ta_T_BColor),        TAVISKO_MEMBER(BG_T_Color),
        TAVISKO_MEMBER(BG_T_Image),         TAVISKO_MEMBER(BG_Op_ImgSet1),
        TAVISKO_MEMBER(BG_Op_ImgSet2Side),  TAVISKO_MEMBER(BG_Op_ImgSet2Length),
        TAVISKO_MEMBER(BG_Op_Scroll),       TAVISKO_MEMBER(Bar_T_Color),
        TAVISKO_MEMBER(Oth_Cmb_Margin1),    TAVISKO_MEMBER(Oth_Cmb_Margin2),
        TAVISKO_MEMBER(Oth_Op_Border),      TAVISKO_MEMBER(Oth_T_Color),
        TAVISKO_MEMBER(Oth_Cmb_BWidth1),    TAVISKO_MEMBER(Oth_Cmb_BWidth2),
        TAVISKO_MEMBER(Oth_Cmb_BStyle),     TAVISKO_MEMBER(Oth_Cmb_LSpase1),
        TAVISKO_MEMBER(Oth_Cmb_LSpase2),    TAVISKO_MEMBER(Oth_Cmb_Mouse),
        TAVISKO_MEMBER(Oth_Cmb_LinkZure1),  TAVISKO_MEMBER(Oth_Cmb_LinkZure2),
    };
#undef TAVISKO_MEMBER
    // The list must cover the whole table, so a field added to the table without a case here
    // fails.
    ASSERT_EQ(std::size(cases), SettingsFields.size());
    StyleSettings s;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SettingsField* field = FindSettingsField(c.name);
        ASSERT_NE(field, nullptr);
        // The FieldRef from the entry is read by kind, and the address it reaches is compared with
        // the member's own address.
        const FieldRef ref = field->ref(s);
        const void* reached = nullptr;
        switch (field->kind) {
        case FieldKind::Text:
            // For a text or check field, the address of the span's first element is compared with
            // the member's address.
            reached = ref.texts.data();
            break;
        case FieldKind::Check:
            reached = ref.checks.data();
            break;
        case FieldKind::Option:
            reached = ref.option;
            break;
        }
        EXPECT_EQ(reached, c.member(s));
    }
}

}  // namespace
}  // namespace tavisko
