/*
 * Plays the slingshot game with simulated fingers and checks the score, the supply of acorns, the
 * sounds and the delays between them. play() leads to the moment when an acorn lies on the tail.
 * From there shoot() lets go at one of the named points, each with a known fate, and hears() and
 * awaitAcorn() follow the result. Acorns are known only by their place in the drawing order, and
 * the tests take acorns()[0] for the one being aimed or in flight. A finger put down by aim() or
 * grab() stays down until it is lifted.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "app/games/AcornScramble/AcornScramble.h"
#include "app/games/AcornScramble/StreetWorld.h"
#include "app/games/AcornScramble/Trajectory.h"
#include "app/games/GameTest.h"

namespace qb {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

constexpr Point kOnTheTail{310, 510};

// Where to let go, for each fate of an acorn.
constexpr Point kForTopPipe{275, 610};
constexpr Point kForMiddlePipe{280, 578};
constexpr Point kForBottomPipe{285, 550};
constexpr Point kForManhole{265, 515};
constexpr Point kForRoad{320, 530};

class AcornScrambleTest : public GameTest {
protected:
    // Stops before play is pressed, for the tests that look at the introduction or time the
    // countdown themselves.
    void open(std::string_view device = "desktop") {
        start(device);
        ASSERT_TRUE(Route::enterGame(*player, Route::kAcornScramble, "AcornScramble"));
    }

    void play(std::string_view device = "desktop") {
        open(device);
        pressPlay();
        awaitPhase(Phase::Playing);
        awaitAcorn();
    }

    /// The centres of the pictures whose names begin so, from back to front.
    std::vector<Point> all(std::string_view prefix) const {
        std::vector<Point> found;
        for (const auto& image : state().images) {
            if (image.name.starts_with(prefix)) found.push_back(image.centre);
        }
        return found;
    }

    /// Without the one that drops into the basket.
    std::vector<Point> acorns() const {
        auto found = all("Acorn");
        // That one is drawn behind the others, so it comes first in the list.
        if (!found.empty()) found.erase(found.begin());
        return found;
    }

    // The names are matched from their beginning, so "FreeRat_" does not find a "TopFreeRat_"
    // picture. If rats of both sorts were out, the top one would be given.
    std::optional<Point> ratOut() const {
        for (const char* frames : {"TopFreeRat_", "FreeRat_"}) {
            if (const auto found = all(frames); !found.empty()) return found[0];
        }
        return std::nullopt;
    }

    static double now() { return static_cast<double>(getTimer()) / 1000; }

    /// Gives the seconds until an acorn lay ready on the tail.
    double awaitAcorn() {
        const double start = now();
        std::vector<Point> before;
        EXPECT_TRUE(player->waitUntil([&] {
            const auto seated = [&](Point at) {
                // Ready means close to the seat and at exactly the same place as at the check
                // before, which rules out an acorn still on its way. As the first check has
                // nothing to compare with, at least two are needed.
                return distance(at, {315, 484}) < 4 && std::ranges::count(before, at) > 0;
            };
            const auto places = acorns();
            const bool ready = std::ranges::any_of(places, seated);
            before = places;
            return ready;
        }));
        return now() - start;
    }

    // The finger stays down, so the preview can be examined before the acorn is let go.
    void aim(Point at) {
        player->down(0, kOnTheTail);
        player->move(0, at);
    }

    void shoot(Point from) {
        aim(from);
        player->up(0);
    }

    /// Puts a finger on the acorn in flight.
    void grab() { player->down(0, acorns()[0]); }

    // Gives up after a limit of 4, so expecting false from it waits out the whole limit.
    bool hears(std::string_view recording) {
        return player->waitUntil([&] { return state().plays(recording); }, 4);
    }
};

TEST_F(AcornScrambleTest, IsPlayedToItsScoreTableThenAgainAndLeft) {
    open("ipad");
    EXPECT_TRUE(state().plays("Intro_03"));
    pressPlay();
    EXPECT_TRUE(state().plays("instructions"));
    // A full pull and release during the instructions must have no effect.
    shoot(kForBottomPipe);
    EXPECT_FALSE(state().plays("throw acorn")) << "no acorn is on the tail yet";
    EXPECT_NEAR(awaitPhase(Phase::Playing), 7, 0.1);
    EXPECT_FALSE(state().shows("Bonus"));
    EXPECT_NEAR(awaitAcorn(), 1.5, 0.05);

    // These four shots and the one below use up the five acorns. The two into the bottom pipe make
    // the final score of 2 and earn no new acorns, so the game ends after the fifth.
    for (const Point from : {kForBottomPipe, kForManhole, kForBottomPipe, kForRoad}) {
        shoot(from);
        awaitAcorn();
    }
    shoot(kForRoad);
    ASSERT_TRUE(hears("acorn road"));
    EXPECT_NEAR(awaitPhase(Phase::Ending), 3, 0.05);
    EXPECT_TRUE(state().shows("Great Job"));
    EXPECT_EQ(acorns().size(), 2U) << "those on the road stay there";

    awaitResult();
    enterName("ida");
    EXPECT_TRUE(state().says("IDA"));
    EXPECT_TRUE(state().says("2"));

    retry();
    EXPECT_EQ(game().score(), 0);
    EXPECT_EQ(acorns().size(), 5U);
    EXPECT_NEAR(awaitPhase(Phase::Playing), 4, 0.05);
    awaitAcorn();

    // Leaving with a sure hit in the air.
    shoot(kForTopPipe);
    tapImage("Home_Back_Small");
    // The shot would have reached the pipe while this waits, so silence shows that the game
    // stopped when it was left.
    EXPECT_FALSE(hears("acorn pipe top"));
    EXPECT_EQ(player->sceneName(), "GameLobby");
}

TEST_F(AcornScrambleTest, EachPipeScoresOnePointAndTheHighOnesEarnAcorns) {
    const struct {
        Point from;
        const char* sound;
        double pointAfter;
        std::size_t bonus;
    } shots[] = {{kForBottomPipe, "acorn pipe bottom", 0.25, 0},
                 {kForMiddlePipe, "acorn pipe middle", 0.5, 1},
                 {kForTopPipe, "acorn pipe top", 0.75, 2}};
    play();
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.sound);
        const int score = game().score();
        // The supply is counted with the acorn about to be shot, hence the "- 1" below. The three
        // shots lead from 5 to 4, then 4 - 1 + 1 = 4, then 4 - 1 + 2 = 5.
        const auto supply = acorns().size();
        shoot(shot.from);
        ASSERT_TRUE(hears(shot.sound));
        EXPECT_GE(all("STAR").size(), 3U);
        // The sound marks the hit, and the point follows later: the higher the pipe, the longer
        // the delay.
        const double hit = now();
        ASSERT_TRUE(player->waitUntil([&] { return game().score() == score + 1; }));
        EXPECT_NEAR(now() - hit, shot.pointAfter, 0.03);
        EXPECT_EQ(all("Pigeon_").empty(), shot.bonus > 0);

        // Gives the pigeon time to deliver, so that the bonus acorns lie with the rest of the
        // supply when they are counted.
        player->wait(4);
        EXPECT_TRUE(state().says(std::to_string(score + 1)));
        EXPECT_EQ(acorns().size(), supply - 1 + shot.bonus);
        for (const Point at : acorns()) EXPECT_LT(at.x, 451);
    }
}

TEST_F(AcornScrambleTest, PlayWaitsForTheLastAcornsBonusButAPigeonThatIsAwayGivesNone) {
    play();
    for (int i = 0; i < 4; ++i) {
        shoot(kForManhole);
        ASSERT_TRUE(hears("acorn manhole"));
        EXPECT_NEAR(awaitAcorn(), 1.5, 0.05);
    }
    // This is the fifth and last acorn. Instead of ending, play waits for the bonus, so the next
    // acorn is ready after 3.5 s and not after the usual 1.5 s.
    shoot(kForTopPipe);
    ASSERT_TRUE(hears("acorn pipe top"));
    EXPECT_NEAR(awaitAcorn(), 3.5, 0.05);
    player->wait(0.5);

    shoot(kForMiddlePipe);
    awaitAcorn();
    shoot(kForTopPipe);
    player->wait(2);
    // The first bonus left a supply of 5 - 5 + 2 = 2, and two more shots have spent that. One
    // acorn now lies there, so just one has come of the three that the last two pipes can earn.
    // The points do not depend on the pigeon: three hits give 3.
    EXPECT_EQ(acorns().size(), 1U);
    EXPECT_EQ(game().score(), 3);
}

TEST_F(AcornScrambleTest, TheShotFollowsItsPreviewInEveryRound) {
    play();
    for (const char* round : {"first", "replay"}) {
        SCOPED_TRACE(round);
        // The finger goes far to the left of where an acorn can be pulled. The acorn stops at x =
        // 260 and keeps the finger's height.
        aim({100, 578});
        const auto dots = all("sphere");
        ASSERT_EQ(dots.size(), 50U);
        EXPECT_LT(distance(acorns()[0], {260, 578}), 0.01);

        player->up(0);
        // One dot stands for one frame of flight, so the acorn is compared with the next dot after
        // each single frame.
        for (const Point dot : dots) {
            // A dot hangs by its corner.
            ASSERT_LT(distance(acorns()[0], dot - Point{5, 5}), 0.5);
            player->frames(1);
        }
        player->wait(2);
        EXPECT_TRUE(all("sphere").empty());

        // A mere tap shoots from the seat, which hits nothing.
        while (game().phase() == Phase::Playing) player->tap(kOnTheTail);
        awaitResult();
        retry();
        awaitAcorn();
    }
}

TEST_F(AcornScrambleTest, FromTheFifthShotOnEachHitShortensThePreview) {
    play();
    std::vector<std::size_t> lengths;
    // The top pipe's bonus raises the supply to 7, enough for these six shots and the last aim. A
    // length is noted before its shot, so the loss caused by the fifth shot shows from the sixth
    // entry on.
    for (const Point from : {kForTopPipe, kForBottomPipe, kForBottomPipe, kForBottomPipe,
                             kForBottomPipe, kForManhole}) {
        aim(from);
        lengths.push_back(all("sphere").size());
        player->up(0);
        // Four hits have left the preview whole. The fifth breaks two dots off at once, from 50 to
        // 48, and their pieces are gone by the time the next acorn is ready.
        if (lengths.size() == 5) {
            ASSERT_TRUE(hears("glass shatter"));
            EXPECT_EQ(all("Dot_").size(), 2U);
            EXPECT_EQ(all("sphere").size(), 48U);
        }
        awaitAcorn();
        EXPECT_TRUE(all("Dot_").empty());
    }
    aim(kForBottomPipe);
    lengths.push_back(all("sphere").size());
    // The sixth shot goes into the manhole and hits no pipe, so the last length stays at 48.
    EXPECT_THAT(lengths, testing::ElementsAre(50, 50, 50, 50, 50, 48, 48));
}

TEST_F(AcornScrambleTest, AWornPreviewIsNotDeflectedByItsLastProbeAndWearsDownToNothing) {
    open();
    AssetManager assets;
    assets.enqueue("textures/AcornScramble");
    assets.loadQueue(&assets, [] {});
    // Lets the queued textures finish loading before the preview is built from them.
    player->frames(2);
    AnimationClock clock;
    slingshot::StreetWorld world;
    const auto field = make<Sprite>();
    const auto preview = field->add<slingshot::Trajectory>(slingshot::Clips{assets, clock}, world);
    // 24 hits take away 48 of the 50 dots and leave the shortest preview that still shows
    // anything.
    for (int hit = 0; hit < 24; ++hit) preview->shatter();

    // Two moves in one frame; the first probe ends where the second one starts.
    preview->plot({300, 500});
    // The bounds of a plot with nothing in its way are the measure. No world update separates the
    // next two plots, so whatever the first one left in the world could still push the second
    // aside.
    const Rect undisturbed = preview->bounds();
    world.update();
    preview->plot({272, 510});
    preview->plot({300, 500});
    EXPECT_EQ(preview->numChildren(), 2);
    EXPECT_EQ(preview->bounds(), undisturbed);

    // The 25th hit takes the last two dots, and plotting must then cope with none.
    preview->shatter();
    preview->plot({300, 500});
    EXPECT_EQ(preview->numChildren(), 0);
}

TEST_F(AcornScrambleTest, RatsComeEverMoreOftenUntilANewRoundBegins) {
    open();
    pressPlay();
    const double start = now();
    std::vector<double> times;
    while (times.size() < 10) {
        ASSERT_TRUE(player->waitUntil([&] { return ratOut().has_value(); }, 30));
        times.push_back(now() - start);
        // Lets the rat go back in before the next search. If it were still out, the same rat would
        // be counted twice.
        player->wait(1.9);
    }
    // The gaps shrink from 7 to 6 to 5 seconds, with three of each. The first rat comes 21 s after
    // play begins, as the instructions take 7 of the 28 seconds.
    EXPECT_THAT(times, Pointwise(DoubleNear(0.05), {28, 35, 42, 49, 55, 61, 67, 72, 77, 82}));

    dynamic_cast<AcornScramble&>(game()).Reset();
    const double restart = now();
    ASSERT_TRUE(player->waitUntil([&] { return ratOut().has_value(); }, 30));
    // A new round reaches play after 4 s instead of 7, and 4 + 21 = 25. This also shows that the
    // shortened gaps are not carried over.
    EXPECT_NEAR(now() - restart, 25, 0.05);
}

TEST_F(AcornScrambleTest, ARatThatIsOutCatchesTheAcornEveryTime) {
    play();
    // Of four catches, two are by the same rat.
    for (std::size_t left = 4; left > 0; --left) {
        ASSERT_TRUE(player->waitUntil([&] { return ratOut().has_value(); }, 30));
        const double y = ratOut()->y;
        // A smaller y is higher up, so the rat's height tells which pipe it sits in and where to
        // let go.
        shoot(y < 300 ? kForTopPipe : y < 450 ? kForMiddlePipe : kForBottomPipe);
        ASSERT_TRUE(hears("rat catch"));
        EXPECT_TRUE(state().shows(y < 450 ? "TopCaughtRat_01" : "CaughtRat_01"));
        EXPECT_FALSE(ratOut());
        EXPECT_NEAR(awaitAcorn(), 1.5, 0.05);
        EXPECT_TRUE(all("TopCaughtRat_").empty() && all("CaughtRat_").empty());
        // Each catch costs one acorn of the five and earns none, so 4, 3, 2 and 1 are left.
        EXPECT_EQ(acorns().size(), left);
    }
    EXPECT_EQ(game().score(), 0);
}

TEST_F(AcornScrambleTest, AnAcornPutOutOfTheRoadsReachDoesNotStallPlay) {
    // Each is spent like one on the road: two seconds more, then the next one's way to the tail.
    const struct {
        const char* what;
        std::vector<Point> way;
        // Counted from letting go, which happens 0.6 s after the last move. An acorn that was
        // spent while still held therefore has a negative time: off the left edge, -0.5 + 3.5 = 3
        // s pass until the next one is ready.
        double spentAfter;
    } cases[] = {
        {"on the block", {{380, 684}}, 2},
        {"off the left edge", {{-60, 300}}, -0.5},
        {"off the right edge", {{380, -100}, {1450, -100}}, -0.5},
        {"past the road's end", {{380, -100}, {1350, -100}, {1350, 760}}, 0.2},
    };
    for (const auto& [what, way, spentAfter] : cases) {
        SCOPED_TRACE(what);
        play();
        shoot(kForTopPipe);
        player->frames(10);
        grab();
        player->move(0, {380, 300});
        // Held for longer than an acorn on the road would last, it must not be given up.
        player->wait(5);
        ASSERT_LT(distance(acorns()[0], {380, 300}), 20) << "one that is held is still in play";
        for (const Point via : way) {
            // The pauses let the acorn catch up with the finger, so that it really passes each
            // point on the way.
            player->wait(1);
            player->move(0, via);
        }
        player->wait(0.6);
        player->up(0);
        EXPECT_NEAR(awaitAcorn(), spentAfter + 3.5, 0.3);
    }
}

TEST_F(AcornScrambleTest, AnAcornThatGoesFromTheRoadIntoTheManholeBringsOnlyOneMore) {
    play();
    shoot(kForRoad);
    ASSERT_TRUE(hears("acorn road"));
    grab();
    player->move(0, {745, 650});
    player->wait(0.5);
    player->move(0, {745, 765});
    ASSERT_TRUE(hears("acorn manhole"));
    EXPECT_NEAR(awaitAcorn(), 1.5, 0.05);
    // The road and the manhole could each send for a new acorn. If both did, a second one would
    // set out in the following seconds and change these places.
    const auto places = acorns();
    player->wait(3);
    EXPECT_EQ(acorns(), places);
}

TEST_F(AcornScrambleTest, AnAcornThatMeetsAPipeFromBehindOnlyClangs) {
    play();
    shoot(kForTopPipe);
    grab();
    // Leads the acorn over the pipes to their right side, down, and back to the left, so that it
    // comes from the side facing away from the slingshot.
    for (const Point via : {Point{1160, 120}, Point{1160, 365}, Point{1090, 365}}) {
        player->wait(1);
        player->move(0, via);
    }
    ASSERT_TRUE(hears("acorn hit pipe"));
    player->wait(1);
    EXPECT_EQ(game().score(), 0);
    // The acorn that was shot still lies in the street and counts with the four left in the
    // basket.
    EXPECT_EQ(acorns().size(), 5U);
}

TEST_F(AcornScrambleTest, TheDotsOfTheLastPreviewLeaveTheTailToTheFinger) {
    play();
    shoot(kForTopPipe);
    // The places are noted right after the shot, because faded dots no longer appear among the
    // pictures.
    const auto dots = all("sphere");
    ASSERT_GE(dots.size(), 5U);
    awaitAcorn();

    // One of its first dots lies over the tail, long faded but still there.
    player->drag(dots[3], kForBottomPipe, 0.3);
    EXPECT_TRUE(hears("acorn pipe bottom"));
}

TEST_F(AcornScrambleTest, NeitherASecondFingerNorTheBackgroundLetsGoOfAPull) {
    play();
    aim(kForBottomPipe);
    player->tap({320, 540});
    player->background();
    player->foreground();
    player->wait(1);
    // The first finger has not been lifted, so the acorn has to stay exactly where it was pulled.
    EXPECT_LT(distance(acorns()[0], kForBottomPipe), 0.01);

    // A shot from the seat itself hits nothing. Reaching the pipe therefore shows that the acorn
    // left from where it had been pulled to, not from the point of this tap.
    player->tap(kOnTheTail);
    EXPECT_TRUE(hears("acorn pipe bottom"));

    awaitAcorn();
    player->drag(acorns()[0] - Point{0, 20}, kForMiddlePipe, 0.3);
    EXPECT_TRUE(hears("acorn pipe middle")) << "the acorn's cap counts as the tail";
}

}  // namespace
}  // namespace qb
