// The start record and the field table that fills records by name.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "style/settings_fields.h"
#include "style/style_settings.h"

namespace tavisko {
namespace {

TEST(StyleSettings, StartState) {
    StyleSettings s;
    int units = 0;
    for (const SettingsField& field : SettingsFields) {
        SCOPED_TRACE(std::string(field.name));
        switch (field.kind) {
        case FieldKind::Text:
            for (std::string& text : field.Texts(s)) {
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
    EXPECT_EQ(units, 16);
}

TEST(SettingsFields, ReachEveryFieldOnce) {
    // Mark every member through the table; each mark must land in a place of
    // its own, and the marked record must differ from the start in every field.
    StyleSettings marked;
    std::set<std::string_view> names;
    int members = 0;
    for (const SettingsField& field : SettingsFields) {
        EXPECT_TRUE(names.insert(field.name).second) << field.name << " listed twice";
        EXPECT_EQ(FindSettingsField(field.name), &field);
        EXPECT_EQ(field.isRow, field.size > 1) << field.name;
        EXPECT_EQ(field.kind == FieldKind::Option, field.choices > 0) << field.name;
        for (int i = 0; i < field.size; ++i) {
            ++members;
            switch (field.kind) {
            case FieldKind::Text:
                field.Texts(marked)[i] = std::string(field.name) + std::to_string(i);
                break;
            case FieldKind::Check:
                field.Checks(marked)[i] = true;
                break;
            case FieldKind::Option:
                field.Option(marked) = (field.Option(marked) + 1) % field.choices;
                break;
            }
        }
    }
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
    EXPECT_EQ(FindSettingsField("T_Cmb_font"), nullptr);
}

}  // namespace
}  // namespace tavisko
