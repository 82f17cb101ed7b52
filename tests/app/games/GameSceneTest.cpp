/*
 * Plays whack-a-rat from the comic to the score screen and checks what surrounds the game itself:
 * how long its phases last, which sounds belong to them, and what pause, the background and Home
 * do. SetUp leaves the comic on screen, so a test goes on with pressPlay and then moves from phase
 * to phase with awaitPhase. Where nothing may move, two texts of the pictures on show are
 * compared.
 */
#include "app/games/GameTest.h"
#include "platform/host/Application.h"

namespace qb {
namespace {

using testing::ElementsAre;

constexpr double kFewFrames = 0.06;

/// The frame that all games share, seen through whack-a-rat.
class GameSceneTest : public GameTest {
protected:
    void SetUp() override { enterGame("WhackaRat"); }

    double secondsUntil(const std::function<bool()>& condition) {
        const auto start = getTimer();
        EXPECT_TRUE(player->waitUntil(condition, 20));
        return static_cast<double>(getTimer() - start) / 1000;
    }

    /// Where every picture is, but for the flash under a finger.
    std::string picture() const {
        State now = state();
        std::erase_if(now.images,
                      [](const auto& image) { return image.name.starts_with("GAME_WHACK"); });
        return State{.images = now.images}.json();
    }
};

TEST_F(GameSceneTest, RunsFromTheComicToTheScoreScreenAndRetriesOnTime) {
    EXPECT_TRUE(state().shows("PAGE_01"));
    EXPECT_TRUE(application().keepAwake);
    pressPlay();
    EXPECT_FALSE(state().shows("PAGE_01"));
    EXPECT_FALSE(application().keepAwake);
    EXPECT_TRUE(state().plays("wackRatInstructions"));

    // Play begins 6 + 4 seconds after the button; after Retry the voice comes at once and 3
    // seconds are left.
    EXPECT_NEAR(secondsUntil([&] { return state().plays("321 whack"); }), 6, kFewFrames);
    EXPECT_NEAR(awaitPhase(Phase::Playing), 4, kFewFrames);
    EXPECT_TRUE(state().says("WHACK!"));
    EXPECT_TRUE(state().plays("BG music"));

    awaitPhase(Phase::Ending, 60);
    EXPECT_FALSE(state().plays("BG music"));
    EXPECT_TRUE(state().plays("game over"));
    player->wait(0.6);
    EXPECT_EQ(state().image("GameOver")->centre, (Point{683, 400}));
    EXPECT_EQ(std::ranges::count(state().images, "ACORN", &State::Picture::name), 20);
    tapImage("Pause_Button");
    EXPECT_FALSE(state().shows("paused"));
    // The ending lasts 7 seconds, of which 0.6 were waited above and four frames are allowed for
    // the tap.
    EXPECT_NEAR(awaitPhase(Phase::ScoreScreen), 7 - 0.6 - 4 * kFrameSeconds, kFewFrames);
    EXPECT_THAT(state().sounds, ElementsAre("scoreScreen"));

    awaitResult();
    retry();
    EXPECT_THAT(state().sounds, testing::UnorderedElementsAre("forward button", "321 whack"));
    EXPECT_FALSE(state().shows("STRIKE"));
    EXPECT_NEAR(awaitPhase(Phase::Playing), 3, kFewFrames);
    goHome();
    EXPECT_THAT(state().sounds, ElementsAre("Menu"));
}

TEST_F(GameSceneTest, APauseFreezesTheGameAndOutlastsTheBackground) {
    pressPlay();
    tapImage("Pause_Button");
    EXPECT_FALSE(state().shows("paused")) << "not before play begins";
    awaitPhase(Phase::Playing);
    // The frozen picture has to contain something that would change if the game ran on.
    ASSERT_TRUE(player->waitUntil([&] { return state().shows("CAN_UL"); }));

    tapImage("Pause_Button");
    const std::string frozen = picture();
    tapImage("Home_Back_Small");
    player->background();
    player->wait(5);
    player->foreground();
    player->wait(60);
    EXPECT_TRUE(state().shows("paused"));
    EXPECT_EQ(picture(), frozen);
    EXPECT_THAT(state().sounds, testing::IsEmpty());

    tapImage("Pause");
    EXPECT_FALSE(state().shows("paused"));
    EXPECT_TRUE(state().plays("BG music"));
    player->background();
    player->foreground();
    awaitPhase(Phase::Ending, 60);
}

TEST_F(GameSceneTest, HomeStopsEverythingAtOnceAndLeavesNothingBehind) {
    pressPlay();
    goHome();
    // Counted after one visit, so that what is made once and then kept does not look like a leak.
    const int objects = state().objects;

    for (const Phase phase : {Phase::Starting, Phase::Playing, Phase::Ending}) {
        SCOPED_TRACE(static_cast<int>(phase));
        openGame("WhackaRat");
        pressPlay();
        awaitPhase(phase, 80);
        player->wait(1);

        // goHome would wait for the lobby, but the picture has to be taken while the game is still
        // on show.
        tapImage("Home_Back_Small");
        const std::string frozen = picture();
        player->frames(6);
        EXPECT_EQ(picture(), frozen);
        EXPECT_THAT(state().sounds, testing::IsEmpty());

        // Longer than the 10 seconds of the start or the 7 of the ending, so a leftover timer
        // would have gone off by now.
        player->wait(15);
        EXPECT_THAT(state().sounds, ElementsAre("Menu"));
        EXPECT_EQ(state().objects, objects);
    }
}

}  // namespace
}  // namespace qb
