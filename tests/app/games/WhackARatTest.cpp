/*
 * Plays whack-a-rat by tapping where the pictures say the rodents are. Every test begins when play
 * begins; standing works out which rodents can be hit, and whackUntil keeps hitting the rats, so
 * that misses do not end the game while a test waits for something rarer. Strikes, flying acorns
 * and open cans are counted by the start of their pictures' names.
 */
#include "app/games/GameTest.h"

namespace qb {
namespace {

class WhackARatTest : public GameTest {
protected:
    void SetUp() override {
        enterGame("WhackaRat");
        pressPlay();
        awaitPhase(Phase::Playing);
    }

    int count(std::string_view prefix) const {
        return static_cast<int>(std::ranges::count_if(
            state().images, [&](const auto& image) { return image.name.starts_with(prefix); }));
    }

    /// The rodents that are all the way up and have not been hit.
    std::vector<Point> standing(std::string_view prefix) const {
        std::vector<Point> found;
        // The images are taken in order, and a rodent is measured against the last can before it.
        // With the can at 500, a rodent counts as up from 415 upwards; the ending _01 leaves out
        // those already hit.
        double mouthY = 0;
        for (const auto& [name, centre] : state().images) {
            if (name == "CAN_UL") mouthY = centre.y;
            const bool isUp = mouthY - centre.y >= 85;
            if (name.starts_with(prefix) && name.ends_with("_01") && isUp) found.push_back(centre);
        }
        return found;
    }

    /// Taps every rat until the condition holds.
    bool whackUntil(const std::function<bool()>& condition, double seconds) {
        return player->waitUntil(
            [&] {
                for (const Point rat : standing("WAR_RAT")) player->tap(rat);
                return condition();
            },
            seconds);
    }
};

TEST_F(WhackARatTest, AHitScoresOnceWhenItsAcornArrives) {
    ASSERT_TRUE(player->waitUntil([&] { return !standing("WAR_RAT").empty(); }));
    const Point rat = standing("WAR_RAT").front();
    player->tap(rat);
    EXPECT_EQ(count("GAME_WHACK_A_RAT_IMPACT_FX_"), 1);
    EXPECT_TRUE(state().plays("hitGarbageCan"));
    player->tap(rat);
    EXPECT_EQ(count("ACORN"), 1);

    // The acorn is in the air for between 0.8 and 0.95 seconds, and the point is counted on its
    // arrival.
    player->wait(0.8);
    EXPECT_EQ(game().score(), 0);
    player->wait(0.15);
    EXPECT_TRUE(state().says("1"));
    EXPECT_TRUE(state().plays("closeCan"));
    EXPECT_EQ(count("ACORN") + count("STRIKE") + count("GAME_WHACK"), 0);
}

TEST_F(WhackARatTest, TheFifthMissOpensEveryCanAndRatsNoLongerScore) {
    for (int misses = 1; misses < 5; ++misses) {
        ASSERT_TRUE(player->waitUntil([&] { return count("STRIKE") == misses; }));
        EXPECT_TRUE(state().shows("X"));
        EXPECT_EQ(count("WAR_RAT"), 1);
    }
    awaitPhase(Phase::Ending);
    EXPECT_EQ(count("STRIKE"), 5);
    player->wait(0.35);
    EXPECT_EQ(count("LID_OPEN"), 9);
    EXPECT_EQ(count("WAR_RAT"), 9);
    EXPECT_EQ(count("Lid_") + count("X"), 0);

    // Rats are tapped all through the ending, and the score must still be 0.
    ASSERT_TRUE(whackUntil([&] { return game().phase() == Phase::ScoreScreen; }, 10));
    EXPECT_EQ(game().score(), 0);
}

TEST_F(WhackARatTest, TheHeroineMayLeaveUnpunishedButCostsAcornsWhenTapped) {
    const auto heroineIsUp = [&] { return !standing("TOVRA_").empty(); };
    // Five missed rats would end the game long before the 120 seconds are over, so the wait has to
    // whack them.
    ASSERT_TRUE(whackUntil(heroineIsUp, 120));
    EXPECT_FALSE(state().says("LEVEL: 1"));
    ASSERT_TRUE(whackUntil([&] { return count("TOVRA_") == 0; }, 5));
    EXPECT_EQ(count("STRIKE"), 0);

    ASSERT_TRUE(whackUntil([&] { return heroineIsUp() && game().score() >= 10; }, 120));
    // An acorn in the air is a point on its way in or out. At a score of 12 with one arriving, a
    // loss of 6 leaves 6 points and 7 acorns, or 7 and 6, which is 13 as before.
    const int earned = game().score() + count("ACORN");
    player->tap(standing("TOVRA_").front());
    player->wait(0.35);
    EXPECT_TRUE(state().shows("TOVRA_02"));
    EXPECT_LE(game().score(), earned - 5);
    EXPECT_EQ(game().score() + count("ACORN"), earned) << "each lost acorn flies off";
    EXPECT_TRUE(whackUntil(heroineIsUp, 120)) << "she comes again";
}

TEST_F(WhackARatTest, ALongGameReachesTheTopLevelAndTheTable) {
    int mostBusy = 0;
    std::size_t mostHeroines = 0;
    ASSERT_TRUE(whackUntil(
        [&] {
            mostBusy = std::max(mostBusy, count("CAN_UL"));
            mostHeroines = std::max(mostHeroines, standing("TOVRA_").size());
            return state().says("LEVEL: 15");
        },
        420));
    EXPECT_EQ(mostHeroines, 1U);
    EXPECT_GE(mostBusy, 7);

    awaitResult(60);
    const std::string score = std::to_string(game().score());
    enterName("mARy JANE");
    retry();
    EXPECT_TRUE(state().says("LEVEL: 1"));
    EXPECT_TRUE(state().says("0"));
    awaitResult(80);
    goHome();

    // enterLobby launches the app again, so the name and the score have to come from storage.
    enterLobby();
    tapImage("Score_Icon");
    player->tap({570, 145});
    EXPECT_TRUE(state().says("MARY JANE"));
    EXPECT_TRUE(state().says(score));
}

}  // namespace
}  // namespace qb
