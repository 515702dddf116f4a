// The stored worked examples, byte for byte, through the settings reader and
// the generator.
#include <gtest/gtest.h>

#include "settings/settings_file.h"
#include "style/style_block.h"
#include "tests/support/test_data.h"
#include "tests/support/text_compare.h"

namespace tavisko {
namespace {

using testing::ReadFile;
using testing::ReferenceCases;
using testing::SameText;

// Each reference case pairs a settings file with its stored block and the layout and preview flag
// it was made with; at least six must be found, so a missing data directory fails instead of
// passing with no cases.
TEST(ReferenceOutputs, MatchByteForByte) {
    const auto cases = ReferenceCases();
    ASSERT_GE(cases.size(), 6u) << "reference files missing from " << testing::TestDataDir();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reference.filename().string());
        const SettingsFileResult parsed = ParseSettingsFile(ReadFile(c.settings));
        ASSERT_TRUE(parsed.ok()) << parsed.errorLine << ": " << parsed.error;
        // The stored block is compared with what the generator builds from the parsed record.
        EXPECT_TRUE(
            SameText(ReadFile(c.reference),
                     BuildStyleBlock(parsed.settings, c.variant.layout, c.variant.previewClasses)));
    }
}

}  // namespace
}  // namespace tavisko
