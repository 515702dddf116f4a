#include "settings/settings_file.h"

#include <cstdint>
#include <optional>

#include "style/settings_fields.h"
#include "style/utf8.h"

namespace tavisko {
namespace {

// A decimal number of plain ASCII digits, without sign or blanks.
std::optional<int> ParseIndex(std::string_view text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// A text of the file as a message quotes it: in single quotes, control
// characters as \xNN so that the message stays one readable line, and a text
// past kQuotedBytes cut at a character boundary and marked "...", so that a
// huge value does not make a huge message. The text is valid UTF-8 here.
constexpr std::size_t kQuotedBytes = 64;

std::string Quoted(std::string_view text) {
    bool cut = false;
    if (text.size() > kQuotedBytes) {
        std::size_t end = kQuotedBytes;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        text = text.substr(0, end);
        cut = true;
    }
    std::string out = "'";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            constexpr char kHex[] = "0123456789ABCDEF";
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        } else {
            out += c;
        }
    }
    out += cut ? "...'" : "'";
    return out;
}

// Applies one "Name=value" or "Name[i]=value" line; returns the problem, or
// an empty text.
std::string ApplyLine(std::string_view line, StyleSettings& settings) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return "expected Name=value or Name[i]=value";
    const std::string_view key = line.substr(0, equals);
    const std::string_view value = line.substr(equals + 1);

    const std::size_t bracket = key.find('[');
    const std::string_view name = key.substr(0, bracket);
    const SettingsField* field = FindSettingsField(name);
    if (field == nullptr) return "unknown field " + Quoted(name);

    int index = 0;
    if (bracket == std::string_view::npos) {
        if (field->isRow) {
            return "missing index: " + Quoted(name) + " is a row, written " + std::string(name) +
                   "[0] to " + std::string(name) + "[" + std::to_string(field->size - 1) + "]";
        }
    } else {
        if (!field->isRow) return "superfluous index: " + Quoted(name) + " takes no index";
        const std::string_view rest = key.substr(bracket);
        std::optional<int> parsed;
        if (rest.size() >= 2 && rest.back() == ']')
            parsed = ParseIndex(rest.substr(1, rest.size() - 2));
        if (!parsed) return "bad index in " + Quoted(key);
        if (*parsed >= field->size) {
            return "index out of range in " + Quoted(key) + ": " + std::string(name) + " has " +
                   std::to_string(field->size) + " members, 0 to " +
                   std::to_string(field->size - 1);
        }
        index = *parsed;
    }

    switch (field->kind) {
    case FieldKind::Text:
        field->Texts(settings)[index] = std::string(value);
        return {};
    case FieldKind::Check:
        if (value == "1" || value == "true") {
            field->Checks(settings)[index] = true;
        } else if (value == "0" || value == "false") {
            field->Checks(settings)[index] = false;
        } else {
            return "bad check value " + Quoted(value) + " for " + Quoted(key) +
                   ": use 1, 0, true or false";
        }
        return {};
    case FieldKind::Option: {
        const std::optional<int> choice = ParseIndex(value);
        if (!choice || *choice >= field->choices) {
            return "bad option value " + Quoted(value) + " for " + Quoted(key) + ": use 0 to " +
                   std::to_string(field->choices - 1);
        }
        field->Option(settings) = *choice;
        return {};
    }
    }
    return {};
}

}  // namespace

SettingsFileResult ParseSettingsFile(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    SettingsFileResult result;
    std::uint64_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        // CR LF, LF and a CR alone each end a line, so that no CR is ever
        // part of a value.
        const std::size_t end = text.find_first_of("\r\n");
        const std::string_view line = text.substr(0, end);
        std::size_t next = text.size();
        if (end != std::string_view::npos) {
            next = end + 1;
            if (text[end] == '\r' && next < text.size() && text[next] == '\n') ++next;
        }
        text.remove_prefix(next);

        std::string problem;
        if (!IsValidUtf8(line)) {
            problem = "text is not valid UTF-8";
        } else if (!line.empty() && line.front() != '#') {
            problem = ApplyLine(line, result.settings);
        }
        if (!problem.empty()) {
            result.errorLine = lineNumber;
            result.error = std::move(problem);
            return result;
        }
    }
    return result;
}

}  // namespace tavisko
