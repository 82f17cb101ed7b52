/*
 * Plays the nut board through simulated taps and drags, and checks pictures, sounds, counters and
 * delays. Where a test needs a certain kind of board, playBoardClearing first searches for a seed
 * that deals one and then opens the game with that seed. From there moves go through NutPlay,
 * while the live board and its hint are found by type in the sprite tree. Reading grid() awaits a
 * board at rest, so it can let game time pass between two steps.
 */
#include <algorithm>

#include "app/games/GameTest.h"
#include "app/games/NutBoard/NutBoard.h"
#include "drive/NutPlay.h"
#include "platform/base/FrameClock.h"

namespace qb {
namespace {

using Cell = NutGrid::Cell;
using Move = NutGrid::Move;
using NutPlay::centreOf;

constexpr double kFrames = 0.06;  // a tolerance of a few frames, in seconds

// Searches depth first and gives the first match below the sprite, not the sprite itself. The
// result is null if there is none, and the callers here that dereference it rely on the object
// being on screen.
template <class T>
T* findIn(const Sprite& sprite) {
    for (const auto& child : sprite.children()) {
        if (auto* found = dynamic_cast<T*>(child.get())) return found;
        if (auto* found = child->asSprite() ? findIn<T>(*child->asSprite()) : nullptr) return found;
    }
    return nullptr;
}

// The grid is taken by value, so the trial swap leaves the caller's board alone. Without a hint
// the lines of the unchanged grid are counted, which is 0 for a settled one.
std::size_t clearedByHint(NutGrid grid) {
    if (const auto swap = grid.hint()) grid.trySwap(*swap);
    return grid.lines().size();
}

class SceneNutBoardTest : public GameTest {
protected:
    /// Starts play on a board whose hinted swap clears that many nuts; with 0 it has no swap.
    void playBoardClearing(std::size_t nuts) {
        int seed = 0;
        for (Random random(seed); clearedByHint(NutGrid::deal(random)) != nuts;) {
            random = Random(++seed);
        }
        enterLobby();
        // The dealer gets the seed that the search ended on, just before the game opens, so that
        // the game deals the board that was tried. The assertion at the end confirms that the two
        // boards agree.
        const RandomSource dealer(seed);
        openGame("GoneNuts");
        pressPlay();
        awaitPhase(Phase::Playing);
        ASSERT_EQ(clearedByHint(grid()), nuts);
    }

    NutBoard& board() const { return *findIn<NutBoard>(game()); }
    NutGrid grid() { return NutPlay::awaitRest(*player); }
    bool hinting() const { return findIn<NutHint>(game())->isShown(); }

    /// Two neighbours whose swap makes no line.
    Move uselessSwap() {
        // Starts with the top two cells of the first column and goes one column right as long as
        // the swap would make a line. The trial is made on the copy that grid() gives, so the
        // board on screen stays as it is. It relies on some column having a useless pair.
        Move move{{0, 0}, {1, 0}};
        while (grid().trySwap(move)) move = {move.from + Cell{0, 1}, move.to + Cell{0, 1}};
        return move;
    }

    std::vector<std::string> shown(std::string_view prefix) const {
        std::vector<std::string> names;
        for (const auto& image : state().images) {
            if (image.name.starts_with(prefix)) names.push_back(image.name);
        }
        return names;
    }

    // Time is taken from the frame count, not from a wall clock. If the condition never comes
    // true, a failure is recorded but the time waited is still returned, so the caller goes on.
    double secondsUntil(const std::function<bool()>& condition) {
        const auto start = FrameClock::current().frames();
        EXPECT_TRUE(player->waitUntil(condition, 30));
        return static_cast<double>(FrameClock::current().frames() - start) / kFrameRate;
    }
};

TEST_F(SceneNutBoardTest, AWholeGameScoresEveryNutAndRetryKeepsTheRatFat) {
    enterGame("GoneNuts");
    EXPECT_TRUE(state().plays("Intro_04"));
    pressPlay();
    EXPECT_TRUE(state().plays("nutBoardTutorial"));
    EXPECT_NEAR(secondsUntil([&] { return state().plays("321 whack"); }), 4, kFrames);
    EXPECT_NEAR(awaitPhase(Phase::Playing), 4.9, kFrames);
    EXPECT_TRUE(state().plays("GameLoop"));

    int nuts = 0;
    // The signal comes once for a nut, so this count has to equal the score shown at the end.
    board().SignalJewel.add(&game(), [&] { ++nuts; });
    for (int move = 0; move < 24; ++move) NutPlay::makeMove(*player);
    secondsUntil([&] { return state().says("1 MOVE"); });
    NutPlay::makeMove(*player);
    // One more swap is tried after the last move is spent. The counter must still read 0
    // afterwards and not drop below it.
    if (const auto late = grid().hint()) NutPlay::swap(*player, *late);
    awaitPhase(Phase::Ending);
    EXPECT_TRUE(state().says("0 MOVES"));
    EXPECT_TRUE(state().says(std::to_string(nuts)));
    EXPECT_FALSE(state().plays("GameLoop"));
    const auto belly = shown("GONE_NUTS_WEXO_BELLY_");
    // The names are compared as text, which puts them in the order of their two-digit numbers. By
    // now at least 25 * 3 = 75 nuts have been eaten.
    EXPECT_GT(belly.at(0), "GONE_NUTS_WEXO_BELLY_03");

    // The kinds leave the board one a second in the order of the list. The walnut is the last of
    // them, so it has to be visible in all passes but the final one.
    for (const char* kind : Jewel::kItemTypes) {
        EXPECT_FALSE(state().shows(kind));
        EXPECT_TRUE(state().shows("NUT_WALNUT") || kind == Jewel::kItemTypes.back());
        player->wait(1);
    }
    EXPECT_TRUE(state().plays("gone nuts great job end"));
    EXPECT_NEAR(awaitPhase(Phase::ScoreScreen), 3.5, kFrames);
    awaitResult();
    enterName("wexo");
    EXPECT_TRUE(state().says("WEXO"));

    retry();
    EXPECT_NEAR(awaitPhase(Phase::Playing), 5.4, kFrames);
    // A retry resets the score and the moves, while the belly must keep the picture it had at the
    // end of the first game.
    EXPECT_TRUE(state().says("0") && state().says("25 MOVES"));
    EXPECT_EQ(shown("GONE_NUTS_WEXO_BELLY_"), belly);
    NutPlay::makeMove(*player);
    secondsUntil([&] { return state().says("24 MOVES"); });
    goHome();

    enterLobby();
    tapImage("Score_Icon");
    player->tap({1000, 145});  // its tab
    EXPECT_TRUE(state().says("WEXO") && state().says(std::to_string(nuts)));
}

TEST_F(SceneNutBoardTest, AClearingBurstsByItsSizeFliesToTheRatAndIsScored) {
    // A clearing of 3 has size 1, 4 and 6 have size 2, and 7 has size 3. The size picks both the
    // burst picture and the sound.
    for (const auto& [nuts, size] : {std::pair{3u, "1"}, {4u, "2"}, {6u, "2"}, {7u, "3"}}) {
        SCOPED_TRACE(nuts);
        playBoardClearing(nuts);
        NutPlay::makeMove(*player);
        EXPECT_NEAR(secondsUntil([&] { return !shown("NUT_BREAK_").empty(); }), 0.55, kFrames);
        EXPECT_EQ(shown(std::string("NUT_BREAK_") + size).size(), nuts);
        EXPECT_TRUE(state().plays(std::string("correct answer explosion ") + size));

        // The waits add up from the swap: the burst comes at about 0.55 s, the nuts are at the
        // mouth at 1.0 s, the counter and the bonus text follow by 1.25 s, and the score by 1.9 s.
        player->wait(0.45);
        const auto atMouth = [](const State::Picture& image) {
            return image.name.starts_with("NUT_") && distance(image.centre, {345, 317}) < 20;
        };
        EXPECT_EQ(std::ranges::count_if(state().images, atMouth), nuts);
        EXPECT_TRUE(state().says("25 MOVES"));

        player->wait(0.25);
        EXPECT_TRUE(state().says("24 MOVES") && state().says("+" + std::to_string(nuts)));
        EXPECT_TRUE(state().plays("rat chews"));
        EXPECT_FALSE(state().shows("GONE_NUTS_WEXO_HEAD_01"));
        player->wait(0.65);
        EXPECT_TRUE(state().says(std::to_string(nuts)));
    }
}

TEST_F(SceneNutBoardTest, OnlyANeighbourSwapsAndADragSwapsOnce) {
    playBoardClearing(3);
    // This point is near the corner of the cell, far from the centre of its nut, and still has to
    // select it.
    player->tap(centreOf({0, 0}) + Point{54.5, 54.5});
    EXPECT_TRUE(state().shows("selector")) << "there is no dead gap between the nuts";
    // None of these taps may swap: the second repeats the same cell, {3, 3} touches {2, 2} only at
    // a corner, and {3, 5} is two columns away. The selector just moves to the cell tapped last.
    for (const Cell cell : {Cell{2, 2}, {2, 2}, {3, 3}, {3, 5}}) {
        player->tap(centreOf(cell));
        EXPECT_LT(distance(state().image("selector")->centre, centreOf(cell)), 1);
    }
    const Move move = grid().hint().value();
    // Moves the selection three rows away from the nut to be dragged: row 1 gives 4, and row 4
    // gives 1. If a neighbour were still selected, pressing that nut could already swap the two.
    player->tap(centreOf({(move.from.row + 3) % 6, 0}));
    player->down(0, centreOf(move.from));
    player->move(0, centreOf(move.to));
    // The move is taken off as soon as the swap is made, whereas the text on screen changes later.
    EXPECT_EQ(board().movesLeft, 24);

    const Move next = grid().hint().value();
    // The finger has not been lifted since the first swap, so crossing another good pair must cost
    // nothing and select nothing.
    player->move(0, centreOf(next.from));
    player->move(0, centreOf(next.to));
    EXPECT_EQ(board().movesLeft, 24);
    EXPECT_FALSE(state().shows("selector"));
}

TEST_F(SceneNutBoardTest, AUselessSwapSpringsBackAndBringsAHintUntilTheNextTouch) {
    playBoardClearing(3);
    // Idle time alone brings no hint, even when it lasts longer than the delay that follows a
    // useless swap.
    player->wait(7);
    EXPECT_FALSE(hinting());

    const NutGrid before = grid();
    NutPlay::swap(*player, uselessSwap());
    EXPECT_FALSE(NutPlay::restingGrid(state()));
    EXPECT_NEAR(secondsUntil([&] { return hinting(); }), 5.93, kFrames);
    EXPECT_EQ(board().movesLeft, 25);
    // Compares where the nuts of one kind lie before and after. The kind is that of the corner
    // nut, which takes part in the useless swap unless its own swap would make a line.
    EXPECT_EQ(grid().cellsOf(before.at({0, 0})), before.cellsOf(before.at({0, 0})));
    // The emitter is placed relative to the board, so the board's position is added before
    // comparing it with a point on the screen.
    EXPECT_LT(distance(findIn<ParticleSystem>(game())->emitter + board().position(),
                       centreOf(before.hint()->from)),
              10);

    player->tap(centreOf({0, 0}));
    player->wait(7);
    EXPECT_FALSE(hinting());
}

TEST_F(SceneNutBoardTest, ABoardWithoutASwapIsRescrambledForFree) {
    playBoardClearing(0);
    NutPlay::swap(*player, uselessSwap());
    player->wait(6.4);
    EXPECT_TRUE(state().says("RESCRAMBLING"));
    // Catches the board while it is being emptied or filled, when far fewer than its 36 nuts are
    // visible.
    EXPECT_LT(shown("NUT_").size(), 12u);
    NutPlay::makeMove(*player);
    // 25 - 1 = 24: the move made on the new board is paid for, the rescrambling is not.
    EXPECT_EQ(board().movesLeft, 24);
    EXPECT_FALSE(state().says("RESCRAMBLING"));
}

TEST_F(SceneNutBoardTest, TheEndWaitsForTheLastSwapWheneverItIsMade) {
    playBoardClearing(3);
    board().movesLeft = 2;
    // Counts the frames since the last line. A burst sets it to 12 and not to 0, because the burst
    // comes that many frames after its line.
    int quietFrames = 0;
    game().addEventListener(EnterFrameEvent::ENTER_FRAME, &game(), [&] { ++quietFrames; });
    board().SignalJewel.add(&game(), [&] { quietFrames = 12; });  // a burst trails its line

    NutPlay::makeMove(*player);
    // Waits until the board has been quiet for 185 frames before the last move is made. The score
    // is part of the condition so that the quiet before the first clearing does not count.
    secondsUntil([&] { return quietFrames == 185 && board().movesLeft == 1 && game().score(); });
    NutPlay::makeMove(*player);
    awaitPhase(Phase::Ending);
    // The last line starts the count again, so the end comes about 260 frames after it, however
    // long the player hesitated before.
    EXPECT_NEAR(quietFrames, 260, 3);
}

TEST_F(SceneNutBoardTest, TheBoardWaitsForTheCountdownAndForTheAppToReturn) {
    enterGame("GoneNuts");
    EXPECT_THAT(shown("NUT_"), testing::IsEmpty());
    pressPlay();
    // A move tried during the countdown must leave the counter at 25.
    NutPlay::makeMove(*player);
    EXPECT_EQ(board().movesLeft, 25);

    awaitPhase(Phase::Playing);
    NutPlay::makeMove(*player);
    // The app goes away in the middle of a move. Nothing may be scored during that time, and the
    // same move has to finish once the app is back.
    player->background();
    player->wait(30);
    EXPECT_EQ(game().score(), 0);
    player->foreground();
    secondsUntil([&] { return game().score() > 0; });
}

TEST_F(SceneNutBoardTest, LeavingInTheMiddleOfAMoveStopsTheBoard) {
    playBoardClearing(3);
    NutPlay::makeMove(*player);
    tapImage("Back_01");
    // The burst would be due about 0.55 s after the swap. Looking after each single frame also
    // catches a nut or a sound that appears only briefly.
    for (int frame = 0; frame < 120; ++frame) {
        player->frames(1);
        ASSERT_THAT(shown("NUT_"), testing::IsEmpty());
        ASSERT_FALSE(state().plays("correct answer explosion 1"));
    }
    EXPECT_TRUE(Route::awaitScene(*player, "GameLobby"));
}

}  // namespace
}  // namespace qb
