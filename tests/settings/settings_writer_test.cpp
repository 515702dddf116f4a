/*
 * Tests the settings writer, FormatSettingsFile, together with the reader, ParseSettingsFile: a
 * record is formatted to text, read back, and must compare equal to the record it came from. The
 * start record is checked for its exact layout and line count, and a hand-written example is
 * checked against the stored full example. Hand-picked and random records then test the round trip
 * with both line-end styles. Records holding a line break, invalid UTF-8 or an out-of-range option
 * must be refused with an empty text and the offending key named. Random records are filled
 * through the SettingsFields table, so each field kind gets values of its own sort.
 */
#include "settings/settings_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <string_view>

#include "settings/settings_file.h"
#include "style/settings_fields.h"
#include "tests/support/sample_records.h"
#include "tests/support/test_data.h"
#include "tests/support/text_compare.h"

namespace tavisko {
namespace {

// Puts a carriage return before every line feed, so "a=1\nb=2\n" becomes "a=1\r\nb=2\r\n"; a lone
// carriage return already in the text is left as it is.
std::string WithCrlf(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// Writes the record, reads it back with both line ends, and compares.
void ExpectRoundTrip(const StyleSettings& s) {
    // ASSERT inside a void helper returns from the helper only, so a failed case reports and the
    // caller's loop goes on to the next case.
    const SettingsText written = FormatSettingsFile(s);
    ASSERT_TRUE(written.ok()) << written.error;
    // The braced list holds two strings, the writer's LF text and its CRLF copy, so the same
    // record is parsed once with each line-end style.
    for (const std::string& text : {written.text, WithCrlf(written.text)}) {
        const SettingsFileResult read = ParseSettingsFile(text);
        // On a read failure the reader's line number and message are printed, and the helper stops
        // before comparing a half-filled record.
        ASSERT_TRUE(read.ok()) << read.errorLine << ": " << read.error;
        // The whole record is compared with ==; on a mismatch the file text is printed through
        // testing::Visible to help find the line that read back wrong.
        EXPECT_TRUE(read.settings == s) << testing::Visible(text);
    }
}

// The start record gives one header comment line, then the fields in table order, with each member
// of a row written as Name[i]: the option as 1, texts empty, the unit fields as "pt" and the
// checks as 0.
TEST(FormatSettingsFile, WritesEveryFieldInTheRecordsOrder) {
    const SettingsText written = FormatSettingsFile(StyleSettings());
    ASSERT_TRUE(written.ok());
    EXPECT_TRUE(written.text.starts_with(
        "# Tavisko settings file: UTF-8, one setting a line, Name=value or Name[i]=value\n"
        "T_Option1=1\n"
        "T_Cmb_Font[0]=\n"
        "T_Cmb_Font[1]=\n"
        "T_Cmb_FontSize1[0]=\n"
        "T_Cmb_FontSize1[1]=\n"
        "T_Cmb_FontSize2[0]=pt\n"
        "T_Cmb_FontSize2[1]=pt\n"
        "T_T_Color[0]=\n"
        "T_T_Color[1]=\n"
        "T_Check_Bold[0]=0\n"
        "T_Check_Bold[1]=0\n"
        "T_Check_Italic[0]=0\n"
        "T_Check_Italic[1]=0\n"
        "L_T_Color[0]=\n"))
        << written.text;
    // Oth_Cmb_LinkZure2 is the last field in the table, and its row has four members, so indices 2
    // and 3 close the file.
    EXPECT_TRUE(
        written.text.ends_with("Oth_Cmb_LinkZure2[2]=pt\n"
                               "Oth_Cmb_LinkZure2[3]=pt\n"));
    // 1 comment line and 94 values: every member of every row.
    EXPECT_EQ(std::count(written.text.begin(), written.text.end(), '\n'), 95);
    // The writer ends lines with a bare LF; CRLF input is only produced by WithCrlf in the
    // round-trip helper.
    EXPECT_EQ(written.text.find('\r'), std::string::npos);
}

// The full example in examples/ is what the writer makes of the short
// hand-written one.
TEST(FormatSettingsFile, MatchesTheExampleFile) {
    // TAVISKO_EXAMPLES_DIR is a preprocessor macro naming the examples directory.
    const std::filesystem::path examples(TAVISKO_EXAMPLES_DIR);
    const SettingsFileResult sample =
        ParseSettingsFile(testing::ReadFile(examples / "hand-written.tavisko"));
    ASSERT_TRUE(sample.ok()) << sample.errorLine << ": " << sample.error;
    const SettingsText written = FormatSettingsFile(sample.settings);
    ASSERT_TRUE(written.ok()) << written.error;
    // Any change to the writer's layout makes this comparison fail until sample.tavisko is written
    // again from the hand-written file.
    EXPECT_TRUE(testing::SameText(testing::ReadFile(examples / "sample.tavisko"), written.text));
}

// Each case starts from the start record and changes a few fields, picking characters the file
// syntax gives a meaning to, blanks at both ends, multibyte text, empty units, every check on, and
// options at both ends of their ranges.
TEST(FormatSettingsFile, ReadsBackTheSameRecord) {
    struct Case {
        const char* name;
        std::function<void(StyleSettings&)> change;
    };
    const Case cases[] = {
        {"start state", [](StyleSettings&) {}},
        {"equals signs", [](StyleSettings& s) { s.BG_T_Image = "a=b.png?x==y="; }},
        {"comment and brackets",
         [](StyleSettings& s) {
             // The value looks like a comment line and a row key, but it stands after the '=' and
             // must read back as a plain value.
             s.T_Cmb_Font[1] = "#font[0]=x";
             s.Bar_T_Color[7] = "#";
         }},
        {"blanks kept",
         [](StyleSettings& s) {
             // Leading and trailing blanks and tabs must read back unchanged, so neither the
             // writer nor the reader may trim values.
             s.T_T_Color[0] = "  red ";
             s.Oth_Cmb_BStyle = " ";
             s.L_T_BColor[3] = "\tblue\t";
         }},
        {"Japanese",
         [](StyleSettings& s) {
             // Full-width and Japanese texts are written as their UTF-8 bytes and must come back
             // byte for byte.
             s.T_Cmb_Font[0] = "ＭＳ Ｐゴシック";
             s.Ta_Cmb_Style[1] = "二重線";
             s.Oth_Cmb_Mouse[0] = "ポインタ";
         }},
        {"byte order mark inside a value",
         [](StyleSettings& s) { s.T_Cmb_Font[0] = "\xEF\xBB\xBFx"; }},
        {"empty units",
         [](StyleSettings& s) {
             // Empty units differ from the start value "pt", so an empty value in the file must
             // read back empty and not as the default.
             s.T_Cmb_FontSize2 = {"", ""};
             s.Oth_Cmb_LinkZure2[3] = "";
             s.Oth_Cmb_Margin2 = "";
         }},
        {"every check on",
         [](StyleSettings& s) {
             // Chained assignment sets both rows from one braced list.
             s.T_Check_Bold = s.T_Check_Italic = {true, true};
             s.L_Check_CenterLine = s.L_Check_UnderLine = {true, true, true, true};
         }},
        {"options at their low ends",
         [](StyleSettings& s) {
             // The low end of every option is 0.
             s.T_Option1 = 0;
             s.BG_Op_ImgSet1 = s.BG_Op_ImgSet2Side = s.BG_Op_ImgSet2Length = 0;
             s.BG_Op_Scroll = s.Oth_Op_Border = 0;
         }},
        {"options at their high ends",
         [](StyleSettings& s) {
             // These are the top values; one step higher is refused, as the T_Option1 = 2 case in
             // the refusal test shows.
             s.T_Option1 = 1;
             s.BG_Op_ImgSet1 = 3;
             s.BG_Op_ImgSet2Side = s.BG_Op_ImgSet2Length = 2;
             s.BG_Op_Scroll = s.Oth_Op_Border = 1;
         }},
        {"every field set", [](StyleSettings& s) { s = testing::EveryFieldSet(); }},
    };
    // SCOPED_TRACE adds the case name to any failure reported inside ExpectRoundTrip.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StyleSettings s;
        c.change(s);
        ExpectRoundTrip(s);
    }
}

// Records filled at random, field by field through the field table, with
// texts drawn from pieces that the file's syntax gives a meaning to.
TEST(FormatSettingsFile, ReadsBackRandomRecords) {
    // Each piece either has a meaning in the file syntax or is multibyte text, so random joins
    // give values such as "[0]=#" that a reader splitting at the wrong place would misread; no
    // piece holds a line break.
    const std::string_view pieces[] = {"=",
                                       "#",
                                       "[",
                                       "]",
                                       "[0]",
                                       " ",
                                       "\t",
                                       "a",
                                       "Z",
                                       "9",
                                       "pt",
                                       "ＭＳ",
                                       "ゴシック",
                                       "é",
                                       "\xF0\x9F\x8E\xA8",
                                       "\xEF\xBB\xBF",
                                       "\\",
                                       "'",
                                       "\"",
                                       ";",
                                       "{}"};
    // A fixed seed with std::mt19937, whose output the C++ standard fixes, draws the same 200
    // records on every run, so a failure repeats.
    std::mt19937 random(20241213);
    for (int round = 0; round < 200; ++round) {
        StyleSettings s;
        for (const SettingsField& field : SettingsFields) {
            switch (field.kind) {
            case FieldKind::Text:
                for (std::string& text : field.Texts(s)) {
                    text.clear();
                    // From 0 to 5 pieces per text, so empty texts are drawn as well.
                    const int count = static_cast<int>(random() % 6);
                    for (int i = 0; i < count; ++i) text += pieces[random() % std::size(pieces)];
                }
                break;
            case FieldKind::Check:
                // Each check is on or off with equal chance.
                for (bool& check : field.Checks(s)) check = random() % 2 == 1;
                break;
            case FieldKind::Option:
                // field.choices is the count of values, so the result runs from 0 to choices - 1;
                // for BG_Op_ImgSet1 with choices 4, that gives 0 to 3.
                field.Option(s) = static_cast<int>(random() % static_cast<unsigned>(field.choices));
                break;
            }
        }
        // The round number is traced so that a failure names the draw that broke.
        SCOPED_TRACE(round);
        ExpectRoundTrip(s);
    }
}

// Each case breaks one rule; the writer must report not ok, give the exact message, the problem
// kind and the key (with its index for a row member), and return an empty text, so no part of the
// file is handed back.
TEST(FormatSettingsFile, RefusesWhatWouldNotReadBack) {
    using enum SettingsWriteProblem;
    struct Case {
        std::function<void(StyleSettings&)> change;
        const char* error;
        SettingsWriteProblem kind;
        const char* key;
    };
    const Case cases[] = {
        {[](StyleSettings& s) { s.T_Cmb_Font[1] = "a\nb"; }, "T_Cmb_Font[1] holds a line break",
         LineBreak, "T_Cmb_Font[1]"},
        {[](StyleSettings& s) { s.BG_T_Color = "red\r"; }, "BG_T_Color holds a line break",
         LineBreak, "BG_T_Color"},
        {[](StyleSettings& s) { s.Oth_Cmb_LinkZure2[3] = "\r\n"; },
         "Oth_Cmb_LinkZure2[3] holds a line break", LineBreak, "Oth_Cmb_LinkZure2[3]"},
        {[](StyleSettings& s) { s.Bar_T_Color[7] = "\xFF"; }, "Bar_T_Color[7] is not valid UTF-8",
         NotUtf8, "Bar_T_Color[7]"},
        {[](StyleSettings& s) { s.T_Option1 = 2; }, "T_Option1 holds 2, outside 0 to 1",
         OptionOutside, "T_Option1"},
        {[](StyleSettings& s) { s.BG_Op_ImgSet1 = -1; }, "BG_Op_ImgSet1 holds -1, outside 0 to 3",
         OptionOutside, "BG_Op_ImgSet1"},
        // The first problem in the record's order is the one named.
        {[](StyleSettings& s) {
             // Oth_T_Color is set first but comes later in the table than L_T_Color, so the
             // problem named is L_T_Color[2]: the record's order decides, not the order of
             // assignment.
             s.Oth_T_Color = "\n";
             s.L_T_Color[2] = "\n";
         },
         "L_T_Color[2] holds a line break", LineBreak, "L_T_Color[2]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        StyleSettings s;
        c.change(s);
        // A lone '\r' counts as a line break just as '\n' does, as the BG_T_Color case shows.
        const SettingsText written = FormatSettingsFile(s);
        EXPECT_FALSE(written.ok());
        EXPECT_EQ(written.error, c.error);
        EXPECT_EQ(written.problem, c.kind);
        EXPECT_EQ(written.key, c.key);
        // On failure the text is empty, not the lines written before the problem.
        EXPECT_EQ(written.text, "");
    }
}

}  // namespace
}  // namespace tavisko
