// The exported CSS file: the smallest case spelt out. The stored references
// (NAME.settings with NAME.plain.css in tests/data) are checked with the other
// reference outputs in tests/settings.
#include "style/css_file.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tavisko
