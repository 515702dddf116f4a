// Writes the libFuzzer dictionary of the settings fuzz target to standard
// output, made from the field table and the vocabularies, so that it never
// lags behind them: every field name with "=" and, for a row, with each of
// its indexes; the values a check or an option takes; the display names the
// keyword maps know; the line ends and the byte order mark.
#include <cstdio>
#include <string>
#include <string_view>

#include "style/settings_fields.h"
#include "style/vocabularies.h"

namespace {

int entries = 0;

// One dictionary line; bytes outside printable ASCII, quotes and
// backslashes as \xNN.
void Entry(std::string_view bytes) {
    std::string line = "kw" + std::to_string(++entries) + "=\"";
    for (unsigned char c : bytes) {
        if (c < 0x20 || c >= 0x7F || c == '"' || c == '\\') {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            line += hex;
        } else {
            line += static_cast<char>(c);
        }
    }
    line += "\"\n";
    std::fputs(line.c_str(), stdout);
}

}  // namespace

int main() {
    for (const tavisko::SettingsField& field : tavisko::SettingsFields) {
        const std::string name(field.name);
        Entry(name + "=");
        if (field.isRow) {
            for (int i = 0; i < field.size; ++i) Entry(name + "[" + std::to_string(i) + "]=");
        }
    }
    for (std::string_view value : {"0", "1", "2", "3", "true", "false", "#", "[", "]", "="}) {
        Entry(value);
    }
    for (const auto& entry : tavisko::BorderStyleKeywords) Entry(entry.name);
    for (const auto& entry : tavisko::CursorValues) Entry(entry.name);
    for (std::string_view unit : tavisko::LengthUnits) Entry(unit);
    for (std::string_view end : {"\r\n", "\r", "\n", "\xEF\xBB\xBF"}) Entry(end);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
