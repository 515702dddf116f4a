// The vocabularies and keyword maps against the copies spelled out by hand,
// entry by entry, and the exact look-up of a display name.
#include "style/vocabularies.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "tests/support/expected_vocabularies.h"

namespace tavisko {
namespace {

// Each program vocabulary is compared with its hand-written copy, size first and then entry by
// entry, so a reordered entry fails as well as a missing one.
TEST(Vocabularies, AreTheDesignedListsInOrder) {
    struct Case {
        // actual views the program's own table; expected refers to an inline copy that lives for
        // the whole program, so the reference cannot dangle.
        std::span<const std::string_view> actual;
        const testing::ExpectedVocabulary& expected;
    };
    const Case cases[] = {
        {LengthUnits, testing::kLengthUnits},
        {FontNames, testing::kFontNames},
        {FontSizes, testing::kFontSizes},
        {SmallNumbers, testing::kSmallNumbers},
        {BorderStyleNames, testing::kBorderStyleNames},
        {BodyBorderStyleNames, testing::kBodyBorderStyleNames},
        {CursorNames, testing::kCursorNames},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.name);
        // ASSERT ends this case before the loop could index past the shorter list.
        ASSERT_EQ(c.actual.size(), c.expected.entries.size());
        for (std::size_t i = 0; i < c.actual.size(); ++i) {
            EXPECT_EQ(c.actual[i], c.expected.entries[i]) << "entry " << i;
        }
    }
}

// Checks both columns of each map and, for each name, that LookUpKeyword returns that name's own
// keyword.
TEST(KeywordMaps, AreTheDesignedMapsInOrder) {
    struct Case {
        std::span<const KeywordEntry> actual;
        const testing::ExpectedKeywordMap& expected;
    };
    const Case cases[] = {
        {BorderStyleKeywords, testing::kBorderStyleKeywords},
        {BodyBorderStyleKeywords, testing::kBodyBorderStyleKeywords},
        {CursorValues, testing::kCursorValues},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.name);
        ASSERT_EQ(c.actual.size(), c.expected.entries.size());
        for (std::size_t i = 0; i < c.actual.size(); ++i) {
            // The nested trace names the failing entry under its map's name.
            SCOPED_TRACE(std::string(c.expected.entries[i].name));
            EXPECT_EQ(c.actual[i].name, c.expected.entries[i].name);
            EXPECT_EQ(c.actual[i].keyword, c.expected.entries[i].keyword);
            // The look-up finds each name's own keyword.
            EXPECT_EQ(LookUpKeyword(c.actual, c.expected.entries[i].name),
                      c.expected.entries[i].keyword);
        }
    }
}

TEST(KeywordMaps, ExactLookUp) {
    EXPECT_EQ(LookUpKeyword(BorderStyleKeywords, "二重線"), "double");
    // Only the body map lacks "二重線", so the same name is found in one map and gives std::nullopt
    // in the other.
    EXPECT_EQ(LookUpKeyword(BodyBorderStyleKeywords, "二重線"), std::nullopt);
    // A found name with an empty keyword is distinct from std::nullopt, which means the name is
    // not in the map.
    EXPECT_EQ(LookUpKeyword(BorderStyleKeywords, "標準"), "");
    EXPECT_EQ(LookUpKeyword(BodyBorderStyleKeywords, "標準"), "");
    EXPECT_EQ(LookUpKeyword(CursorValues, "ポインタ"), "pointer; ");
    // Matching is exact: the half-width spelling, a trailing space and the empty string each miss.
    EXPECT_EQ(LookUpKeyword(CursorValues, "ﾎﾟｲﾝﾀ"), std::nullopt);
    EXPECT_EQ(LookUpKeyword(CursorValues, "ポインタ "), std::nullopt);
    EXPECT_EQ(LookUpKeyword(CursorValues, ""), std::nullopt);
}

}  // namespace
}  // namespace tavisko
