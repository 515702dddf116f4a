#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace tavisko {
namespace {

TEST(ParseSettingsFile, ReadsValuesAsTheyStand) {
    const SettingsFileResult r = ParseSettingsFile(
        "\xEF\xBB\xBF# a comment line\r\n"
        "\r\n"
        "T_Cmb_Font[0]= ＭＳ Ｐゴシック \r\n"    // blanks kept, CR before LF dropped
        "BG_T_Image=a=b.png\n"                   // everything after the first '='
        "T_T_Color[1]=red\rT_T_Color[0]=blue\n"  // a lone CR ends a line too
        "T_Cmb_FontSize2[0]=\n"                  // an empty value clears the unit
        "L_Check_Bold[2]=true\n"
        "L_Check_Bold[3]=1\n"
        "L_Check_Bold[3]=0\n"  // a later line wins
        "T_Option1=0\n"
        "BG_Op_ImgSet1=3\n"
        "Bar_T_Color[7]=#123456\r");  // a last line ending in a bare CR
    ASSERT_TRUE(r.ok()) << r.errorLine << ": " << r.error;

    StyleSettings expected;
    expected.T_Cmb_Font[0] = " ＭＳ Ｐゴシック ";
    expected.BG_T_Image = "a=b.png";
    expected.T_T_Color[1] = "red";
    expected.T_T_Color[0] = "blue";
    expected.T_Cmb_FontSize2[0] = "";
    expected.L_Check_Bold[2] = true;
    expected.T_Option1 = 0;
    expected.BG_Op_ImgSet1 = 3;
    expected.Bar_T_Color[7] = "#123456";
    EXPECT_EQ(r.settings, expected);
}

// Every kind of line end gives the same settings and the same line numbers,
// and no CR reaches a value.
TEST(ParseSettingsFile, LineEnds) {
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"CR LF", "BG_T_Color=red\r\n\r\nBG_T_Image=a.png\r\nFoo=1\r\n"},
        {"LF", "BG_T_Color=red\n\nBG_T_Image=a.png\nFoo=1\n"},
        {"CR alone", "BG_T_Color=red\r\rBG_T_Image=a.png\rFoo=1\r"},
        {"mixed", "BG_T_Color=red\r\n\rBG_T_Image=a.png\nFoo=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SettingsFileResult r = ParseSettingsFile(c.text);
        EXPECT_EQ(r.errorLine, 4u);
        EXPECT_EQ(r.error, "unknown field 'Foo'");
        EXPECT_EQ(r.settings.BG_T_Color, "red");
        EXPECT_EQ(r.settings.BG_T_Image, "a.png");
    }
}

// A check field takes each of its four spellings, from either state.
TEST(ParseSettingsFile, CheckValues) {
    const struct {
        const char* value;
        bool checked;
    } cases[] = {{"1", true}, {"true", true}, {"0", false}, {"false", false}};
    for (const auto& c : cases) {
        for (const char* before : {"0", "1"}) {
            SCOPED_TRACE(std::string(before) + " then " + c.value);
            const SettingsFileResult r =
                ParseSettingsFile(std::string("T_Check_Italic[1]=") + before +
                                  "\nT_Check_Italic[1]=" + c.value + "\n");
            ASSERT_TRUE(r.ok()) << r.errorLine << ": " << r.error;
            EXPECT_EQ(r.settings.T_Check_Italic[1], c.checked);
        }
    }
}

// An index or option value too large for any counter is refused as it
// stands, never wrapped round into a member or a button that exists (or
// into a negative index): the record keeps its start state.
TEST(ParseSettingsFile, HugeNumbersAreRefusedNotWrapped) {
    for (const char* line : {"L_T_Color[4294967296]=red", "L_T_Color[4294967297]=red",
                             "L_T_Color[2147483648]=red", "T_Cmb_Font[18446744073709551616]=x",
                             "BG_Op_ImgSet1=4294967296", "T_Option1=4294967297"}) {
        SCOPED_TRACE(line);
        const SettingsFileResult r = ParseSettingsFile(std::string("# start\n") + line + "\n");
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.errorLine, 2u);
        EXPECT_TRUE(r.problem == SettingsLineProblem::BadIndex ||
                    r.problem == SettingsLineProblem::IndexOutOfRange ||
                    r.problem == SettingsLineProblem::BadOptionValue)
            << r.error;
        EXPECT_EQ(r.settings, StyleSettings());
    }
}

TEST(ParseSettingsFile, EmptyFileGivesTheStartState) {
    for (const char* text : {"", "\n", "# nothing\r\n\r\n"}) {
        const SettingsFileResult r = ParseSettingsFile(text);
        EXPECT_TRUE(r.ok());
        EXPECT_EQ(r.settings, StyleSettings());
    }
}

TEST(ParseSettingsFile, NamesTheFirstBadLine) {
    using enum SettingsLineProblem;
    struct Case {
        std::string_view text;
        std::uint64_t line;
        std::string error;
        SettingsLineProblem kind;
        std::string name;  // the parts of the line the problem names
        std::string key;
        std::string value;
    };
    // Quoted texts: control characters as \xNN, long ones cut at a character
    // boundary, so that a message stays one short line.
    std::string accents = "x";
    for (int i = 0; i < 40; ++i) accents += "\xC3\xA9";  // e acute, two bytes
    const std::string checkLine = "T_Check_Bold[0]=" + accents;
    const std::string expectedCut = "x" + accents.substr(1, 31 * 2) + "...";
    // 64 bytes are quoted whole; one more and the quote is cut after 64.
    const std::string bytes64(64, 'y');
    const std::string bytes65(65, 'y');
    const std::string line64 = "T_Check_Bold[0]=" + bytes64;
    const std::string line65 = "T_Check_Bold[0]=" + bytes65;
    constexpr char kControls[] = "T_Option1=0\0\t\x1B[2J\x7F";
    const Case cases[] = {
        {"Foo=1", 1, "unknown field 'Foo'", UnknownField, "Foo", "Foo", ""},
        {"t_option1=1", 1, "unknown field 't_option1'", UnknownField, "t_option1", "t_option1", ""},
        {" T_Option1=1", 1, "unknown field ' T_Option1'", UnknownField, " T_Option1", " T_Option1",
         ""},
        {"Foo[0]=1", 1, "unknown field 'Foo'", UnknownField, "Foo", "Foo[0]", ""},
        {"# ok\nT_Cmb_Font=x", 2,
         "missing index: 'T_Cmb_Font' is a row, written T_Cmb_Font[0] to T_Cmb_Font[1]",
         MissingIndex, "T_Cmb_Font", "T_Cmb_Font", ""},
        {"BG_T_Color[0]=red", 1, "superfluous index: 'BG_T_Color' takes no index", SuperfluousIndex,
         "BG_T_Color", "BG_T_Color[0]", ""},
        {"L_T_Color[4]=red", 1,
         "index out of range in 'L_T_Color[4]': L_T_Color has 4 members, 0 to 3", IndexOutOfRange,
         "L_T_Color", "L_T_Color[4]", ""},
        {"L_T_Color[-1]=red", 1, "bad index in 'L_T_Color[-1]'", BadIndex, "L_T_Color",
         "L_T_Color[-1]", ""},
        {"L_T_Color[]=red", 1, "bad index in 'L_T_Color[]'", BadIndex, "L_T_Color", "L_T_Color[]",
         ""},
        {"L_T_Color[1=red", 1, "bad index in 'L_T_Color[1'", BadIndex, "L_T_Color", "L_T_Color[1",
         ""},
        {"L_T_Color[1]x=red", 1, "bad index in 'L_T_Color[1]x'", BadIndex, "L_T_Color",
         "L_T_Color[1]x", ""},
        {"L_T_Color[12=red", 1, "bad index in 'L_T_Color[12'", BadIndex, "L_T_Color",
         "L_T_Color[12", ""},
        {"L_T_Color[1)=red", 1, "bad index in 'L_T_Color[1)'", BadIndex, "L_T_Color",
         "L_T_Color[1)", ""},
        {"T_Check_Bold[0]=yes", 1,
         "bad check value 'yes' for 'T_Check_Bold[0]': use 1, 0, true or false", BadCheckValue,
         "T_Check_Bold", "T_Check_Bold[0]", "yes"},
        {"T_Check_Bold[0]=1 ", 1,
         "bad check value '1 ' for 'T_Check_Bold[0]': use 1, 0, true or false", BadCheckValue,
         "T_Check_Bold", "T_Check_Bold[0]", "1 "},
        {"T_Option1=2", 1, "bad option value '2' for 'T_Option1': use 0 to 1", BadOptionValue,
         "T_Option1", "T_Option1", "2"},
        {"BG_Op_ImgSet1=-1", 1, "bad option value '-1' for 'BG_Op_ImgSet1': use 0 to 3",
         BadOptionValue, "BG_Op_ImgSet1", "BG_Op_ImgSet1", "-1"},
        {"BG_Op_Scroll=", 1, "bad option value '' for 'BG_Op_Scroll': use 0 to 1", BadOptionValue,
         "BG_Op_Scroll", "BG_Op_Scroll", ""},
        {"\n\nBG_T_Color red", 3, "expected Name=value or Name[i]=value", NotNameValue, "", "", ""},
        {"BG_T_Color=ok\nBG_T_Image=\xFF.png\nFoo=1", 2, "text is not valid UTF-8", NotUtf8, "", "",
         ""},
        {"# \xC0\xAF overlong in a comment", 1, "text is not valid UTF-8", NotUtf8, "", "", ""},
        {"\xEF\xBB\xBF\xEF\xBB\xBFT_Option1=1", 1, "unknown field '\xEF\xBB\xBFT_Option1'",
         UnknownField, "\xEF\xBB\xBFT_Option1", "\xEF\xBB\xBFT_Option1", ""},
        {std::string_view(kControls, sizeof kControls - 1), 1,
         "bad option value '0\\x00\\x09\\x1B[2J\\x7F' for 'T_Option1': use 0 to 1", BadOptionValue,
         "T_Option1", "T_Option1", std::string("0\0\t\x1B[2J\x7F", 8)},
        {checkLine, 1,
         "bad check value '" + expectedCut + "' for 'T_Check_Bold[0]': use 1, 0, true or false",
         BadCheckValue, "T_Check_Bold", "T_Check_Bold[0]", accents},
        {line64, 1,
         "bad check value '" + bytes64 + "' for 'T_Check_Bold[0]': use 1, 0, true or false",
         BadCheckValue, "T_Check_Bold", "T_Check_Bold[0]", bytes64},
        {line65, 1,
         "bad check value '" + bytes64 + "...' for 'T_Check_Bold[0]': use 1, 0, true or false",
         BadCheckValue, "T_Check_Bold", "T_Check_Bold[0]", bytes65},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const SettingsFileResult r = ParseSettingsFile(c.text);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.errorLine, c.line);
        EXPECT_EQ(r.error, c.error);
        EXPECT_EQ(r.problem, c.kind);
        EXPECT_EQ(r.name, c.name);
        EXPECT_EQ(r.key, c.key);
        EXPECT_EQ(r.value, c.value);
    }
    // A good file names no problem.
    const SettingsFileResult good = ParseSettingsFile("T_Option1=0\n");
    EXPECT_EQ(good.problem, SettingsLineProblem::None);
    EXPECT_EQ(good.errorLine, 0u);
}

}  // namespace
}  // namespace tavisko

namespace tavisko {
namespace {

// Line numbers past what 32 bits hold come out right. Reads 2 GiB of empty
// lines, so it runs only when asked for:
//   settings_test --gtest_also_run_disabled_tests --gtest_filter='*Past2To31*'
TEST(ParseSettingsFile, DISABLED_LineNumberPast2To31) {
    std::string text(std::size_t{1} << 31, '\n');
    text += "\nFoo=1";
    const SettingsFileResult r = ParseSettingsFile(text);
    EXPECT_EQ(r.errorLine, 2147483650u);
    EXPECT_EQ(r.error, "unknown field 'Foo'");
}

}  // namespace
}  // namespace tavisko
