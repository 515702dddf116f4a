#include "settings/settings_file.h"

#include <cstdint>
#include <optional>
#include <string>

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

// A bad line: its kind and the parts of the line that the kind names.
struct LineProblem {
    SettingsLineProblem kind = SettingsLineProblem::None;
    std::string_view name;
    std::string_view key;
    std::string_view value;
};

LineProblem Problem(SettingsLineProblem kind, std::string_view name = {}, std::string_view key = {},
                    std::string_view value = {}) {
    return {kind, name, key, value};
}

// The problem in English, as tavisko-css prints it.
std::string Describe(const LineProblem& p) {
    const SettingsField* field = FindSettingsField(p.name);
    const std::string name(p.name);
    const std::string last = field != nullptr ? std::to_string(field->size - 1) : "";
    switch (p.kind) {
    case SettingsLineProblem::None:
        return {};
    case SettingsLineProblem::NotUtf8:
        return "text is not valid UTF-8";
    case SettingsLineProblem::NotNameValue:
        return "expected Name=value or Name[i]=value";
    case SettingsLineProblem::UnknownField:
        return "unknown field " + Quoted(p.name);
    case SettingsLineProblem::MissingIndex:
        return "missing index: " + Quoted(p.name) + " is a row, written " + name + "[0] to " +
               name + "[" + last + "]";
    case SettingsLineProblem::SuperfluousIndex:
        return "superfluous index: " + Quoted(p.name) + " takes no index";
    case SettingsLineProblem::BadIndex:
        return "bad index in " + Quoted(p.key);
    case SettingsLineProblem::IndexOutOfRange:
        return "index out of range in " + Quoted(p.key) + ": " + name + " has " +
               std::to_string(field->size) + " members, 0 to " + last;
    case SettingsLineProblem::BadCheckValue:
        return "bad check value " + Quoted(p.value) + " for " + Quoted(p.key) +
               ": use 1, 0, true or false";
    case SettingsLineProblem::BadOptionValue:
        return "bad option value " + Quoted(p.value) + " for " + Quoted(p.key) + ": use 0 to " +
               std::to_string(field->choices - 1);
    }
    return {};
}

// Applies one "Name=value" or "Name[i]=value" line; returns its problem,
// of kind None when there is none.
LineProblem ApplyLine(std::string_view line, StyleSettings& settings) {
    using enum SettingsLineProblem;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return Problem(NotNameValue);
    const std::string_view key = line.substr(0, equals);
    const std::string_view value = line.substr(equals + 1);

    const std::size_t bracket = key.find('[');
    const std::string_view name = key.substr(0, bracket);
    const SettingsField* field = FindSettingsField(name);
    if (field == nullptr) return Problem(UnknownField, name, key);

    int index = 0;
    if (bracket == std::string_view::npos) {
        if (field->isRow) return Problem(MissingIndex, name, key);
    } else {
        if (!field->isRow) return Problem(SuperfluousIndex, name, key);
        const std::string_view rest = key.substr(bracket);
        std::optional<int> parsed;
        if (rest.size() >= 2 && rest.back() == ']')
            parsed = ParseIndex(rest.substr(1, rest.size() - 2));
        if (!parsed) return Problem(BadIndex, name, key);
        if (*parsed >= field->size) return Problem(IndexOutOfRange, name, key);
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
            return Problem(BadCheckValue, name, key, value);
        }
        return {};
    case FieldKind::Option: {
        const std::optional<int> choice = ParseIndex(value);
        if (!choice || *choice >= field->choices) return Problem(BadOptionValue, name, key, value);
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

        LineProblem problem;
        if (!IsValidUtf8(line)) {
            problem.kind = SettingsLineProblem::NotUtf8;
        } else if (!line.empty() && line.front() != '#') {
            problem = ApplyLine(line, result.settings);
        }
        if (problem.kind != SettingsLineProblem::None) {
            result.errorLine = lineNumber;
            result.error = Describe(problem);
            result.problem = problem.kind;
            result.name = problem.name;
            result.key = problem.key;
            result.value = problem.value;
            return result;
        }
    }
    return result;
}

}  // namespace tavisko
