/*
 * Checks the trays of the colouring page: the ring of colours, what the bar takes or guards, the
 * size scaler, and the page tray. The tests open the book themselves, as one of them needs another
 * device. What was chosen is read back from its result, such as the colour a fill leaves or the
 * line art on show.
 */
#include <array>

#include "ColoringBookTest.h"

namespace qb {
namespace {

using namespace Route::Coloring;

using ColoringTrays = ColoringBookTest;

TEST_F(ColoringTrays, APaletteIsARingOfAllColoursInEitherDirection) {
    openBook("iphone");  // where fingers land between design units
    chooseTool(kBucket);
    const Point middle{840, 680};
    // Tells which colour lies in the middle by filling the sky with it and looking that up in
    // Drawing_Colors.
    const auto pick = [&] {
        player->tap(middle);
        player->tap(kSky);
        return std::ranges::find(Drawing_Colors, colorAt(kSky)) - Drawing_Colors.begin();
    };
    const auto first = pick();
    constexpr double kSixBuckets = 6 * 96;
    for (const int way : {1, -1}) {
        for (int turn = 1; turn <= 4; ++turn) {
            player->drag({800 + way * kSixBuckets / 2, 680}, {800 - way * kSixBuckets / 2, 680}, 1);
            // A drag of 576 units passes six buckets of 96, so four drags make the full 24 and the
            // second direction starts where the first did. Adding 24 keeps the sum from going
            // below zero: way -1 at turn 4 gives first + 0.
            EXPECT_EQ(pick(), (first + 24 + way * 6 * turn) % 24);
        }
    }
}

TEST_F(ColoringTrays, WhatTheWindowHidesTakesNoPressAndTheBarGuardsThePage) {
    openBook();
    chooseTool(kBucket);
    player->tap({380, 690});  // a bucket lies behind the bar here
    player->tap({800, 585});
    EXPECT_EQ(paintedPixels(savedPaint()), 0);

    player->tap({1100, 535});  // within the bar's rectangle, but above its edge
    EXPECT_EQ(colorAt({1100, 535}), kRed);
}

TEST_F(ColoringTrays, TheScalerAnswersOnlyOverAStampingPaletteAndPreviewsTheTool) {
    openBook();
    // The bucket has no number because neither the scaler nor a preview may show for it.
    const auto cases = std::to_array<std::pair<Point, std::string>>(
        {{kBrush, "1"}, {kCrayon, "2"}, {kSpray, "3"}, {kChalk, "4"}, {kBucket, ""}});
    for (const auto& [tool, number] : cases) {
        const std::string preview = "Scaler_Scroller_Preview_Box_" + number;
        chooseTool(tool);
        EXPECT_EQ(state().shows("Scaler_Bar"), !number.empty());
        player->down(1, kKnob);
        EXPECT_EQ(state().shows(preview), !number.empty());
        player->up(1);
        EXPECT_FALSE(state().shows(preview));
    }
}

TEST_F(ColoringTrays, ThePageTrayStopsAtBothEndsAndADragChoosesNothing) {
    openBook();
    press(kPages);
    const auto firstX = [&] { return state().image("CB_P1_SF_Static")->centre.x; };
    const double start = firstX();
    EXPECT_TRUE(state().shows("CB_P1_SF_Selected"));

    player->drag({1150, 680}, {420, 680}, 1);
    const Point last = state().image("CB_P7_SF_Static")->centre;
    EXPECT_NEAR(last.x, 1110, 20);
    player->drag({420, 680}, {1150, 680}, 3);
    EXPECT_EQ(firstX(), start);
    player->drag({1150, 680}, {420, 680}, 1);
    // Sets the limit between a press and a drag: a finger that slips 33 units chooses nothing,
    // while the 32 units tried next still choose page 7.
    stroke(last, last - Point{0, 33});
    EXPECT_TRUE(state().shows("CP_1_Layer_Lines_0_0"));

    stroke(last, last - Point{0, 32});
    ASSERT_TRUE(awaitPage(*player));
    EXPECT_TRUE(state().shows("CP_7_Layer_Lines_0_0"));
    EXPECT_LT(state().text("Bucket")->centre.y, 768) << "the tool tray is back";
    press(kPages);
    EXPECT_TRUE(state().shows("CB_P7_SF_Selected"));
    EXPECT_FALSE(state().shows("CB_P1_SF_Selected"));
}

}  // namespace
}  // namespace qb
