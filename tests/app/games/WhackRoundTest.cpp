/*
 * Tests the rules of whack-a-rat as plain values, without an app, a clock or pictures: how levels
 * change the round, which rodent comes next and what a penalty takes. Each case sets up the round
 * it needs or raises it to a level. Random numbers start from a fixed seed, so a run can be
 * repeated.
 */
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "app/games/WhackARat/WhackRound.h"

namespace qb {
namespace {

TEST(WhackRoundTest, LevelsFirstAddRodentsAndThenSpeedThemUp) {
    struct Case {
        int level;
        int maxRodents;
        double timeTillFlee;
        int timeMultiplier;
    };
    // From level 2 to 10 there are 8 more rodents and timeTillFlee grows by 2. From 11 to 15 the
    // rodents stay at 10, while timeTillFlee falls from 3 to 2 and TimeMultiplier from 4 to 0. The
    // cases share one round, so their levels must rise.
    const std::vector<Case> cases{
        {2, 2, 1.25, 5}, {10, 10, 3.25, 5}, {11, 10, 3, 4}, {15, 10, 2, 0}};

    WhackRound round;
    for (const auto& [level, maxRodents, timeTillFlee, timeMultiplier] : cases) {
        while (round.level < level) ASSERT_TRUE(round.IncreaseRodents());
        EXPECT_EQ(std::tie(round.maxRodents, round.timeTillFlee, round.TimeMultiplier),
                  std::tie(maxRodents, timeTillFlee, timeMultiplier));
    }
    EXPECT_FALSE(round.IncreaseRodents());
    EXPECT_EQ(round.level, 15);
}

TEST(WhackRoundTest, ABlackRatStandsInForAHeroineWhoMayNotCome) {
    struct Case {
        WhackRound round;
        double heroine;
    };
    const std::vector<Case> cases{
        {{}, 0}, {{.maxRodents = 2}, 0.25}, {{.heroineUp = true, .maxRodents = 2}, 0}};

    constexpr int kDraws = 10'000;
    Random random(1);
    for (const auto& [start, heroine] : cases) {
        std::map<RodentType, double> share;
        for (int i = 0; i < kDraws; ++i) {
            // drawRodent sets heroineUp when it gives Tovra, so every draw starts from a fresh
            // copy.
            WhackRound round = start;
            const RodentType type = round.drawRodent(random);
            share[type] += 1.0 / kDraws;
            ASSERT_EQ(round.heroineUp, start.heroineUp || type == RodentType::Tovra);
        }
        // Where she may not come the tolerance is 0 as well, and a single one fails the test.
        EXPECT_NEAR(share[RodentType::Tovra], heroine, heroine / 10);
        EXPECT_NEAR(share[RodentType::Black_Rat], 0.5 - heroine, 0.02);
        EXPECT_NEAR(share[RodentType::Gray_Rat], 0.25, 0.02);
    }
}

TEST(WhackRoundTest, ThePenaltyIsFiveToTenButNeverMoreThanTheScore) {
    // A loss of 5 to 10 leaves 10 to 15 of 20; of 7 it can leave 2, 1 or nothing.
    const std::vector<std::pair<int, std::set<int>>> cases{
        {0, {0}}, {3, {0}}, {7, {0, 1, 2}}, {20, {10, 11, 12, 13, 14, 15}}};
    Random random(1);
    for (const auto& [score, expected] : cases) {
        std::set<int> left;
        for (int i = 0; i < 200; ++i) {
            WhackRound round{.score = score};
            const int loss = round.takePenalty(random);
            EXPECT_EQ(loss + round.score, score);
            left.insert(round.score);
        }
        EXPECT_EQ(left, expected);
    }
}

}  // namespace
}  // namespace qb
