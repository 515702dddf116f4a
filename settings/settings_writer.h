// Writes a StyleSettings record as a settings file (read back by
// ParseSettingsFile in settings_file.h): one comment line naming the format,
// then every field of the record in the record's order, one a line,
//
//   Name=value        a single field
//   Name[i]=value     a member of a row
//
// as UTF-8 with LF line ends. Checks are written 1 or 0, options as the
// index of the chosen button, texts as they stand. Reading the text back
// gives the same record.
#pragma once

#include <string>

#include "style/style_settings.h"

namespace tavisko {

// Why a record cannot be written, for a front end that words it in its own
// language.
enum class SettingsWriteProblem {
    None,
    LineBreak,      // a text holds CR or LF
    NotUtf8,        // a text is not valid UTF-8
    OptionOutside,  // an option is no button of its group
};

struct SettingsText {
    std::string text;   // the file's bytes when ok()
    std::string error;  // when not ok: which field is the problem and why, in
                        // English, e.g. "T_Cmb_Font[1] holds a line break"
    SettingsWriteProblem problem = SettingsWriteProblem::None;
    std::string key;  // when not ok: the field, as Name or Name[i]

    bool ok() const { return error.empty(); }
};

// The settings file for the record. A record that cannot be written so that
// it reads back the same is refused whole (text stays empty): a text holding
// CR or LF, a text that is not valid UTF-8, an option outside its group.
SettingsText FormatSettingsFile(const StyleSettings& settings);

}  // namespace tavisko
