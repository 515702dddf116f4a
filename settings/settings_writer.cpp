#include "settings/settings_writer.h"

#include <span>
#include <string_view>

#include "style/settings_fields.h"
#include "style/utf8.h"

namespace tavisko {
namespace {

// The first line of every file the program writes; the reader skips it as a
// comment.
constexpr std::string_view kHeader =
    "# Tavisko settings file: UTF-8, one setting a line, Name=value or Name[i]=value\n";

// "Name" for a single field, "Name[i]" for a member of a row.
std::string Key(const SettingsField& field, int index) {
    std::string key(field.name);
    if (field.isRow) key += "[" + std::to_string(index) + "]";
    return key;
}

// Why the text cannot stand as a value on a line of its own, or None.
SettingsWriteProblem TextProblem(std::string_view text) {
    // The reader ends a line at CR or LF.
    if (text.find_first_of("\r\n") != std::string_view::npos) {
        return SettingsWriteProblem::LineBreak;
    }
    if (!IsValidUtf8(text)) return SettingsWriteProblem::NotUtf8;
    return SettingsWriteProblem::None;
}

SettingsText Refused(SettingsWriteProblem problem, const std::string& key, std::string why) {
    return {{}, key + " " + why, problem, key};
}

void AppendLine(std::string& out, const std::string& key, std::string_view value) {
    out += key;
    out += '=';
    out += value;
    out += '\n';
}

}  // namespace

SettingsText FormatSettingsFile(const StyleSettings& settings) {
    // The field table hands out references into a record it may write to;
    // this copy keeps the caller's record out of its reach.
    StyleSettings record = settings;
    std::string out(kHeader);
    for (const SettingsField& field : SettingsFields) {
        switch (field.kind) {
        case FieldKind::Text: {
            const std::span<std::string> texts = field.Texts(record);
            for (int i = 0; i < field.size; ++i) {
                const std::string key = Key(field, i);
                const std::string& text = texts[static_cast<std::size_t>(i)];
                if (const SettingsWriteProblem problem = TextProblem(text);
                    problem != SettingsWriteProblem::None) {
                    return Refused(problem, key,
                                   problem == SettingsWriteProblem::LineBreak
                                       ? "holds a line break"
                                       : "is not valid UTF-8");
                }
                AppendLine(out, key, text);
            }
            break;
        }
        case FieldKind::Check: {
            const std::span<bool> checks = field.Checks(record);
            for (int i = 0; i < field.size; ++i) {
                AppendLine(out, Key(field, i), checks[static_cast<std::size_t>(i)] ? "1" : "0");
            }
            break;
        }
        case FieldKind::Option: {
            const int choice = field.Option(record);
            const std::string key = Key(field, 0);
            if (choice < 0 || choice >= field.choices) {
                return Refused(SettingsWriteProblem::OptionOutside, key,
                               "holds " + std::to_string(choice) + ", outside 0 to " +
                                   std::to_string(field.choices - 1));
            }
            AppendLine(out, key, std::to_string(choice));
            break;
        }
        }
    }
    return {std::move(out), {}, SettingsWriteProblem::None, {}};
}

}  // namespace tavisko
