// The settings file, shared by the window and tavisko-css: UTF-8 text, one setting a line.
//
//   Name=value        a single field (BG_T_Color=#FFFFFF, T_Option1=0)
//   Name[i]=value     a member of a row (T_Cmb_Font[0]=MS UI Gothic)
//
// A line ends at CR LF, at LF or at a CR alone (as in the preview
// template, which also takes a CR alone), so no value ever holds a CR.
// Empty lines and lines starting with '#' are skipped. The value is all that
// follows the first '=', unchanged. Check fields take 1, 0, true or false;
// option fields a decimal index within the group. Fields not named keep the
// start state; a later line for the same field wins. A UTF-8 byte order mark
// at the very start is skipped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "style/style_settings.h"

namespace tavisko {

// The kinds of bad line, so that a front end can word the problem in its own
// language; `error` below words it in English.
enum class SettingsLineProblem {
    None,
    NotUtf8,           // the line is not valid UTF-8
    NotNameValue,      // no '=' on the line
    UnknownField,      // name: no field is called so
    MissingIndex,      // name: a row field written without [i]
    SuperfluousIndex,  // name: a single field written with [i]
    BadIndex,          // key: the index is no plain decimal in brackets
    IndexOutOfRange,   // key: the index is past the row's last member
    BadCheckValue,     // key, value: not 1, 0, true or false
    BadOptionValue,    // key, value: no button of the group
};

struct SettingsFileResult {
    StyleSettings settings;
    std::uint64_t errorLine = 0;  // 1-based line of the first problem; 0 when there is none
    std::string error;            // what is wrong on that line, in English; a text of
                                  // the file stands in it quoted, control characters
                                  // as \xNN, cut after 64 bytes
    SettingsLineProblem problem = SettingsLineProblem::None;
    std::string name;   // the field's name as written (before any '['), where the kind names it
    std::string key;    // Name or Name[i] as written, where the kind names it
    std::string value;  // the value as written, for bad check and option values

    bool ok() const { return error.empty(); }
};

// Reads the text of a settings file. Stops at the first bad line.
SettingsFileResult ParseSettingsFile(std::string_view text);

}  // namespace tavisko
