/*
 * Plays the nut bouncing game by touch and checks its rules as a player meets them: throws,
 * bounces, items, strikes, pause and leaving. A Juggler finds the nuts and the backpack in the
 * running scene and plays on until a condition holds; a test that stops using it lets the nuts
 * fall, and five strikes end the game. Tests start the game themselves, since some need another
 * device, an earlier moment or several starts.
 */
#include <map>

#include "app/games/GameTest.h"
#include "drive/Juggler.h"
#include "platform/particles/ParticleSystem.h"

namespace qb {
namespace {

constexpr double kFewFrames = 0.06;

class SquirrelBounceTest : public GameTest {
protected:
    void startPlaying(std::string_view device = "desktop") {
        enterGame("SquirrelBounce", device);
        pressPlay();
        awaitPhase(Phase::Playing);
    }

    static double now() { return static_cast<double>(getTimer()) / 1000; }

    int count(std::string_view name) const {
        return static_cast<int>(std::ranges::count(state().images, name, &State::Picture::name));
    }

    Point centreOf(std::string_view name) const {
        const State shown = state();
        EXPECT_TRUE(shown.shows(name)) << name;
        return shown.shows(name) ? shown.image(name)->centre : Point{};
    }

    std::vector<Ref<BouncingNut>> nuts() const { return Juggler(*player).nuts(); }
    NutBackPack& backpack() const { return Juggler(*player).backpack(); }

    bool juggleUntil(const std::function<bool()>& condition, double seconds) {
        return Juggler(*player).playUntil(condition, seconds);
    }

    /// Plays on until the item is about to fall past, and then puts the backpack under it.
    void catchItem(std::string_view item, std::string_view sound) {
        // count is asked first because centreOf reports a failure when the picture is not there.
        ASSERT_TRUE(juggleUntil([&] { return count(item) == 1 && centreOf(item).y > 400; }, 90));
        player->tap(centreOf(item) + Point{0, 60});
        EXPECT_EQ(count(item), 0);
        EXPECT_TRUE(state().plays(sound));
    }

    /// How fast the next nut leaves to the right, compared with its kind.
    double speedOfNextNut() {
        EXPECT_TRUE(juggleUntil([&] { return aNutHasJustLeft(); }, 5));
        const auto nut = nuts().back();
        const double from = nut->x;
        player->frames(1);
        // The way of one frame times the frame rate is a speed per second; divided by the kind's
        // own, 1 is the usual speed and 1.5 half as fast again.
        return (nut->x - from) * kFrameRate / nut->nutType().velocity.x;
    }

    /// Plays on until two nuts are in the air, and lets both reach the ground `frames` apart.
    void missTwo(int frames) {
        ASSERT_TRUE(juggleUntil([&] { return nuts().size() == 2; }, 10));
        const auto both = nuts();
        const auto drop = [](BouncingNut& nut) {
            // Without strips there is nothing to bounce on or to land in, so the nut is brought to
            // the ground in no game time. The game finds it there in its next frame; with `frames`
            // 0 it finds both together.
            while (nut.step(kFrameSeconds, {}) == NutFlight::Outcome::Flying) {
            }
        };
        drop(*both[0]);
        player->frames(frames);
        drop(*both[1]);
        player->frames(1);
    }

    bool aNutHasJustLeft() const {
        const auto flying = nuts();
        return !flying.empty() && flying.back()->x < 304 && flying.back()->y > 335 &&
               count("SQUIRREL_BOUNCE_TOVRA_07") == 1;
    }
};

TEST_F(SquirrelBounceTest, AHandShowsTheWayBeforeTheBackpackFollowsAFinger) {
    enterGame("SquirrelBounce");
    pressPlay();
    EXPECT_TRUE(state().plays("instructionSB"));
    player->wait(1.4);
    // The hand still leads the backpack, so this tap must not bring it to 500, 600.
    player->tap({500, 600});
    EXPECT_NEAR(distance(backpack().position(), {950, 550}), 0, 10);
    EXPECT_NEAR(distance(centreOf("Hand"), backpack().position()), 0, 70);
    player->wait(2.6);
    EXPECT_EQ(backpack().position(), (Point{400, 400}));
    EXPECT_EQ(count("Hand"), 0);

    // The finger, and where the backpack then stands: it is held between 400 and 950 across and
    // between 300 and 650 down.
    const std::pair<Point, Point> drags[] = {
        {{700, 500}, {700, 500}}, {{200, 740}, {400, 650}}, {{1190, 150}, {950, 300}}};
    for (const auto& [finger, place] : drags) {
        player->drag({1100, 600}, finger, 0.1);
        EXPECT_EQ(backpack().position(), place);
        EXPECT_DOUBLE_EQ(backpack().bounds().bottom(), place.y);
    }
}

TEST_F(SquirrelBounceTest, ANutIsBouncedIntoTheBagAndTheScoreReachesTheTable) {
    startPlaying();
    const double began = now();
    ASSERT_TRUE(player->waitUntil([&] { return !nuts().empty(); }));
    EXPECT_NEAR(now() - began, 2.25, kFewFrames);
    EXPECT_TRUE(state().plays("throw nut"));
    const auto nut = nuts().front();
    const std::map<std::string, std::string> bounceSounds{
        {"ACORN", "nut bounce"}, {"PISTACHIO", "pastaccio"}, {"WALNUT", "walnut"}};
    // The nut must be low before its sound is listened for, and which sound that is depends on the
    // kind that was thrown.
    ASSERT_TRUE(juggleUntil([&] { return nut->y > 490; }, 3));
    EXPECT_TRUE(
        juggleUntil([&] { return state().plays(bounceSounds.at(nut->nutType().picture)); }, 0.2));
    ASSERT_TRUE(juggleUntil([&] { return game().score() == 1; }, 12));
    EXPECT_TRUE(state().says("1"));
    EXPECT_TRUE(state().plays("nut in bag"));
    EXPECT_GE(count("ACORN"), 5);
    EXPECT_EQ(count("STRIKE"), 0);

    // Puts the backpack in a corner of its range and stops juggling, so the nuts fall until the
    // fifth strike.
    player->tap({950, 300});
    ASSERT_TRUE(player->waitUntil([&] { return count("STRIKE") == 1; }));
    EXPECT_TRUE(state().plays("lose nut"));
    EXPECT_EQ(count("bigX"), 1);
    awaitPhase(Phase::Ending, 40);
    EXPECT_EQ(count("STRIKE"), 5);
    EXPECT_EQ(count("bigX"), 0);
    player->tap({500, 600});
    EXPECT_EQ(backpack().position(), (Point{950, 300}));
    EXPECT_NEAR(awaitPhase(Phase::ScoreScreen), 5 - 4 * kFrameSeconds, kFewFrames);

    awaitResult();
    const std::string score = std::to_string(game().score());
    enterName("Wexo");
    EXPECT_TRUE(state().says("WEXO"));
    EXPECT_TRUE(state().says(score));
    retry();
    EXPECT_TRUE(state().says("0"));
    EXPECT_EQ(count("STRIKE") + count("Hand"), 0);
    player->tap({500, 600});
    EXPECT_EQ(backpack().position(), (Point{740, 530})) << "not before play begins";
    awaitPhase(Phase::Playing, 3);
    ASSERT_TRUE(juggleUntil([&] { return game().score() == 1; }, 14));
    goHome();
    EXPECT_THAT(state().sounds, testing::ElementsAre("Menu"));
}

TEST_F(SquirrelBounceTest, ThrowsQuickenAndTheCardinalWaitsForTheEleventh) {
    startPlaying();
    std::vector<double> throws;
    ASSERT_TRUE(juggleUntil(
        [&] {
            // The condition can hold for several frames of one throw. One second is enough to tell
            // throws apart, as the shortest gap is 2.75.
            if (aNutHasJustLeft() && (throws.empty() || now() - throws.back() > 1))
                throws.push_back(now());
            return state().plays("cardinal warning");
        },
        70));
    const double delays[] = {4, 4, 4, 4, 4, 4, 4, 4, 3.5, 3, 2.5, 2.5, 2.5};
    // Thirteen gaps need fourteen throws. The warning comes 10 to 15 seconds after the eleventh,
    // by when three more gaps of 2.75, or 8.25 seconds, have passed.
    ASSERT_GT(throws.size(), std::size(delays));
    for (std::size_t i = 0; i < std::size(delays); ++i)
        EXPECT_NEAR(throws[i + 1] - throws[i], delays[i] + 0.25, kFewFrames) << i;
    EXPECT_NEAR(now() - throws[10], 12.5, 2.5 + kFewFrames);
}

TEST_F(SquirrelBounceTest, TheBonusWidensTheBackpackAndThePenaltyHurriesTheNuts) {
    startPlaying();
    const Rect narrow = backpack().localBounds();
    catchItem("SUPERSIZEME", "bounce power up good");
    double caught = now();
    ASSERT_TRUE(juggleUntil([&] { return now() > caught + 9.8; }, 11));
    // The strip is twice its usual 86 for about ten seconds, and the backpack grows evenly to both
    // sides of x.
    EXPECT_EQ(backpack().GetQuad().width, 172);
    EXPECT_GT(backpack().width(), 172);
    EXPECT_DOUBLE_EQ(backpack().bounds().centre().x, backpack().x);
    ASSERT_TRUE(juggleUntil([&] { return now() > caught + 10.6; }, 1));
    EXPECT_EQ(backpack().GetQuad().width, 86);
    EXPECT_EQ(backpack().localBounds(), narrow);

    catchItem("SPEEDUP", "bounce bad power");
    caught = now();
    EXPECT_NEAR(speedOfNextNut(), 1.5, 1e-6);
    ASSERT_TRUE(juggleUntil([&] { return now() > caught + 5; }, 6));
    EXPECT_NEAR(speedOfNextNut(), 1, 1e-6);
}

TEST_F(SquirrelBounceTest, NeitherAPauseNorTheBackgroundMovesANut) {
    startPlaying();
    ASSERT_TRUE(player->waitUntil([&] { return !nuts().empty(); }));
    const auto nut = nuts().front();
    Point before = nut->position();
    player->background();
    player->wait(60);
    player->foreground();
    // The minute in the background must not be made up for; a short piece of flight is all that is
    // allowed.
    EXPECT_LT(distance(nut->position(), before), 20);

    tapImage("Pause_Button");
    before = nut->position();
    player->drag({500, 600}, {600, 600}, 0.1);
    player->wait(60);
    EXPECT_EQ(nut->position(), before);
    tapImage("Pause");
    // Between 10 and 40, so the nut moves on from where it stood. A second nut in the next line
    // would mean that throws went on during the pause.
    EXPECT_NEAR(distance(nut->position(), before), 25, 15);
    EXPECT_EQ(nuts().size(), 1U);
    EXPECT_EQ(backpack().position(), (Point{400, 400})) << "the buttons do not drag it";
}

TEST_F(SquirrelBounceTest, HomeStopsTheNutsWhetherOrNotTheGameIsPaused) {
    enterLobby();
    for (const bool paused : {true, false}) {
        openGame("SquirrelBounce");
        pressPlay();
        ASSERT_TRUE(player->waitUntil([&] { return !nuts().empty(); }, 15));
        const auto nut = nuts().front();
        if (paused) tapImage("Pause_Button");
        const Point before = nut->position();
        goHome();
        // The tap and the way to the lobby take time, yet the nut may not move at all.
        EXPECT_EQ(nut->position(), before) << "paused: " << paused;
    }
}

TEST_F(SquirrelBounceTest, EachMissIsMarkedAfreshAndThereIsNoSixth) {
    startPlaying();
    missTwo(0);
    EXPECT_EQ(count("STRIKE"), 2);

    missTwo(50);
    player->wait(0.3);
    EXPECT_EQ(count("STRIKE"), 4);
    const auto pictures = Juggler(*player).onField<Image>();
    const auto mark = std::ranges::find(pictures, 640, &Image::y);
    ASSERT_NE(mark, pictures.end());
    // The mark starts again with the later miss and is half gone after 0.3 seconds; had it gone on
    // fading from the miss 50 frames earlier, it would be fainter.
    EXPECT_NEAR((*mark)->alpha, 0.5, 0.05) << "the earlier mark had all but faded";

    // Four strikes stand. One of the two nuts makes the fifth and ends the game, so the other is
    // neither counted nor removed, though both land in the same frame.
    missTwo(0);
    EXPECT_EQ(game().phase(), Phase::Ending);
    EXPECT_EQ(count("STRIKE"), 5);
    EXPECT_EQ(nuts().size(), 1U);
}

TEST_F(SquirrelBounceTest, TheBackpackSparklesUntilItIsTouchedOrTheGameEnds) {
    for (const bool touched : {true, false}) {
        startPlaying();
        const auto sparkle = Juggler(*player).onField<ParticleSystem>().at(0);
        EXPECT_GT(sparkle->numParticles(), 0);
        if (touched) {
            player->tap({500, 600});
        } else {
            awaitPhase(Phase::Ending, 40);
        }
        EXPECT_EQ(sparkle->numParticles(), 0) << "touched: " << touched;
    }
}

TEST_F(SquirrelBounceTest, OnAPhoneNutsAreLargerAndTheBackpackClearsTheFinger) {
    startPlaying("iphone");
    for (const char* round : {"first", "after Retry"}) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(juggleUntil([&] { return game().score() == 1; }, 20));
        EXPECT_EQ(nuts().front()->scaleX, 1.2);
        player->tap({900, 400});
        // The bottom edge stays half the backpack's height and 20 more above the finger: a height
        // of 100 would put it at 330.
        EXPECT_NEAR(backpack().bounds().bottom(), 400 - backpack().height() / 2 - 20, 1);
        // Left alone, the game ends by misses; the point scored above earns the place in the table
        // that enterName needs.
        awaitResult(60);
        enterName("Pimlo");
        retry();
    }
}

}  // namespace
}  // namespace qb
