/*
 * Drives one list of cells with strokes of a finger and reads the reported cells and the offset of
 * its content. A test builds a fresh list, which starts it, moves the finger one position a frame,
 * and waits until the slide is over. The offset is zero at the start and negative further on, down
 * to the window's width less the content's.
 */
#include "app/AppTest.h"
#include "app/core/ScrollingMenu.h"
#include "platform/base/PerRun.h"
#include "platform/display/Quad.h"

namespace qb {
namespace {

using testing::ElementsAre;

/// A horizontal list of cells 100 wide in a window of 400, at the top left of the screen.
class ScrollingMenuTest : public AppTest {
protected:
    ScrollingMenuTest() { start(); }

    void build(int cells, bool snapToCells) {
        nativeStage().removeChild(menu);
        menu = nativeStage().add<ScrollingMenu>(
            Callback<int>{&owner, [this](int cell) { taps.push_back(cell); }});
        menu->snapToCells = snapToCells;
        menu->mask_mc = menu->add<Quad>(400, 100);
        menu->menu_mc = menu->add<Sprite>();
        highlight = menu->menu_mc->add<Sprite>();
        highlight->name = "highlight_mc";
        for (int i = 0; i < cells; ++i) {
            const auto cell = menu->menu_mc->place<Sprite>({100.0 * i, 0});
            cell->name = "button_" + std::to_string(i);
            cell->add<Quad>(100, 100);
        }
        menu->InitializeButtons();
        menu->Start();
    }

    /// The finger comes down at the first x, moves to one of the others each frame, and lifts.
    void stroke(const std::vector<double>& xs) {
        player->down(0, {xs[0], 50});
        // A position given twice at the end leaves the finger at rest, so lifting it ends a drag;
        // without the repeat the last step becomes the speed of a flick.
        for (std::size_t i = 1; i < xs.size(); ++i) player->move(0, {xs[i], 50});
        player->up(0);
    }

    double offset() const { return menu->menu_mc->x; }
    double restingOffset() {
        player->wait(1);
        return offset();
    }

    Owner owner;
    Ref<ScrollingMenu> menu;
    Ref<Sprite> highlight;
    std::vector<int> taps;
};

TEST_F(ScrollingMenuTest, ATapNamesItsCellAndAPressElsewhereMinusOne) {
    build(10, false);
    // A move of 20 pixels still counts as a tap and names cell 2; the one of 21 below is a drag
    // and reports -1.
    stroke({250, 270});
    stroke({450});       // a cell, but outside the window
    stroke({395, 405});  // lifted off the list
    stroke({250, 271, 271});
    EXPECT_THAT(taps, ElementsAre(2, -1));
}

TEST_F(ScrollingMenuTest, WhereEachStrokeComesToRest) {
    // A drag counts from the first position past the tap distance: 360 to 230 gives -130. The
    // flick of 25 goes on in eight steps, each 0.8 of the one before, about -104 in all. With
    // snapping, -150 goes back to -100 and -151 on to -200.
    const struct {
        const char* what;
        int cells;
        bool snapToCells;
        std::vector<double> xs;
        double rest;
    } cases[] = {
        {"a drag counts from where it began", 10, false, {390, 360, 230, 230}, -130},
        {"it stops at the start", 10, false, {10, 40, 300, 300}, 0},
        {"and at the end", 5, false, {390, 360, 10, 10}, -100},
        {"a flick slides on", 10, false, {390, 365}, -25 * (1 - std::pow(0.8, 8)) / 0.2},
        {"and eases back from beyond the end", 5, false, {390, 300}, -100},
        {"short content comes back", 2, false, {190, 100}, 0},
        {"a drag snaps back", 10, true, {390, 360, 210, 210}, -100},
        {"or on", 10, true, {390, 360, 209, 209}, -200},
        {"a flick snaps", 10, true, {390, 350}, -200},
        {"no further than the last cell", 6, true, {390, 100}, -200},
        {"a single cell has nowhere to go", 1, true, {90, 10}, 0},
    };
    for (const auto& [what, cells, snapToCells, xs, rest] : cases) {
        build(cells, snapToCells);
        stroke(xs);
        EXPECT_NEAR(restingOffset(), rest, 1e-6) << what;
    }
    EXPECT_THAT(taps, testing::Each(-1));
}

TEST_F(ScrollingMenuTest, ATapDuringASlideDoesNotStopIt) {
    build(10, false);
    stroke({390, 340});
    // By now the slide has moved the content by at least 70 pixels, so x = 30 lies on cell 1.
    stroke({30});
    EXPECT_THAT(taps, ElementsAre(1));
    EXPECT_TRUE(menu->sliding());
}

TEST_F(ScrollingMenuTest, TheCurrentCellIsHighlightedAndBroughtIntoView) {
    build(10, true);
    menu->setCurrent(5);
    // There are cells 0 to 9, so 10 is ignored and 5 stays current.
    menu->setCurrent(10);
    player->frames(1);
    EXPECT_EQ(offset(), -100) << "a third of the way";
    EXPECT_EQ(restingOffset(), -300);
    EXPECT_EQ(highlight->x, 500);

    menu->setCurrent(-1);
    EXPECT_FALSE(highlight->visible);
}

TEST_F(ScrollingMenuTest, OnlyARunningUnpausedListAnswers) {
    // The steps build on each other: Resume undoes a Pause but does not revive a list that Reset
    // has stopped; that takes Start.
    build(10, false);
    const std::pair<void (IControllable::*)(), bool> steps[] = {
        {&IControllable::Pause, false},  {&IControllable::Resume, true},
        {&IControllable::Start, true},   {&IControllable::Reset, false},
        {&IControllable::Resume, false}, {&IControllable::Start, true},
        {&IControllable::Destroy, false}};
    for (const auto& [step, answers] : steps) {
        (*menu.*step)();
        taps.clear();
        stroke({50});
        EXPECT_EQ(taps.size(), answers ? 1U : 0U);
    }
}

TEST_F(ScrollingMenuTest, AHookTakesThePlaceOfTheStagesFrames) {
    Callback<> tick;
    // Has to be in place before build starts the list. From then on waiting moves nothing, and one
    // call of tick does the work of one frame.
    perRun<ScrollingMenu::Shared>().addEnterFrame = [&](Callback<> handler) {
        tick = std::move(handler);
    };
    build(10, true);
    menu->setCurrent(5);
    EXPECT_EQ(restingOffset(), 0);
    tick();
    EXPECT_EQ(offset(), -100);
}

}  // namespace
}  // namespace qb
