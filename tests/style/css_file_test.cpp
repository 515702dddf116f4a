// The exported CSS file, against stored references (NAME.settings with
// NAME.plain.css in tests/data) and the smallest case spelt out.
#include "style/css_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "settings/settings_file.h"
#include "tests/support/test_data.h"
#include "tests/support/text_compare.h"

namespace tavisko {
namespace {

TEST(BuildCssFile, StartStateIsTheBodyRuleAlone) {
    EXPECT_TRUE(
        testing::SameText("@charset \"UTF-8\";\r\n"
                          "body{ \r\n"
                          "}\r\n",
                          BuildCssFile(StyleSettings())));
}

TEST(BuildCssFile, MatchesTheStoredReferences) {
    for (const char* name : {"body-example", "link-example"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path dir = testing::TestDataDir();
        const SettingsFileResult parsed =
            ParseSettingsFile(testing::ReadFile(dir / (std::string(name) + ".settings")));
        ASSERT_TRUE(parsed.ok()) << parsed.errorLine << ": " << parsed.error;
        const std::string reference = testing::ReadFile(dir / (std::string(name) + ".plain.css"));
        ASSERT_FALSE(reference.empty());
        EXPECT_TRUE(testing::SameText(reference, BuildCssFile(parsed.settings)));
    }
}

}  // namespace
}  // namespace tavisko
