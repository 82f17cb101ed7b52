/*
 * Checks that the text helpers count, cut and change case by whole UTF-8 characters, not bytes.
 */
#include <gtest/gtest.h>

#include "platform/text/Unicode.h"

namespace qb {
namespace {

TEST(Unicode, CountsAndCutsWholeCharacters) {
    EXPECT_EQ(characterCount("Zoë🐿"), 4u);
    EXPECT_EQ(firstCharacters("Zoë🐿", 3), "Zoë");
    EXPECT_EQ(afterCharacters("Émile", 1), "mile");
    EXPECT_EQ(firstCharacters("ab", 9), "ab");
    EXPECT_EQ(afterCharacters("", 1), "");
}

TEST(Unicode, ChangesCaseBeyondAscii) {
    EXPECT_EQ(toUpperCase("zoë 7 ж"), "ZOË 7 Ж");
    EXPECT_EQ(toLowerCase("ÉMILE Ж"), "émile ж");
}

TEST(Unicode, ReadsEachBrokenByteAsOneReplacement) {
    // The unfinished sequence E2 82 counts as two, so with a and FF the total is 4.
    EXPECT_EQ(characterCount("a\xFF\xE2\x82"), 4u);
    EXPECT_EQ(toUpperCase("a\xC3z"), "A\uFFFDZ");
}

}  // namespace
}  // namespace qb
