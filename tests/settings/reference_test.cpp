// The stored worked examples, byte for byte, through the settings reader and
// the generator: the style block in each layout, and the exported CSS file
// (NAME.plain.css).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "settings/settings_file.h"
#include "style/css_file.h"
#include "style/style_block.h"
#include "tests/support/test_data.h"
#include "tests/support/text_compare.h"

namespace tavisko {
namespace {

using testing::ReadFile;
using testing::ReferenceCases;
using testing::SameText;

// Each case pairs a settings file with its reference output and a layout variant. At least six
// cases are required, so a missing or partly filled data directory fails instead of passing with
// nothing checked.
TEST(ReferenceOutputs, MatchByteForByte) {
    const auto cases = ReferenceCases();
    ASSERT_GE(cases.size(), 6u) << "reference files missing from " << testing::TestDataDir();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reference.filename().string());
        const SettingsFileResult parsed = ParseSettingsFile(ReadFile(c.settings));
        // A settings file that does not parse stops the test, reporting its line and message.
        ASSERT_TRUE(parsed.ok()) << parsed.errorLine << ": " << parsed.error;
        EXPECT_TRUE(
            SameText(ReadFile(c.reference),
                     BuildStyleBlock(parsed.settings, c.variant.layout, c.variant.previewClasses)));
    }
}

TEST(BuildCssFile, MatchesTheStoredReferences) {
    // Each NAME.settings is checked against NAME.plain.css in the test data directory.
    for (const char* name : {"body-example", "link-example"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path dir = testing::TestDataDir();
        const SettingsFileResult parsed =
            ParseSettingsFile(testing::ReadFile(dir / (std::string(name) + ".settings")));
        ASSERT_TRUE(parsed.ok()) << parsed.errorLine << ": " << parsed.error;
        const std::string reference = testing::ReadFile(dir / (std::string(name) + ".plain.css"));
        // An empty reference read fails the case here, instead of possibly matching an empty
        // generated file.
        ASSERT_FALSE(reference.empty());
        EXPECT_TRUE(testing::SameText(reference, BuildCssFile(parsed.settings)));
    }
}

}  // namespace
}  // namespace tavisko
