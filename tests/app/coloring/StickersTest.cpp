/*
 * Places, pinches, drags and throws away stickers by touch, then checks the saved list and the
 * screen. Screenshots are compared only where x is below 1000 and y below 520, which keeps the bar
 * at the bottom out of the count. Places are saved in page units, so on a zoomed page they differ
 * from where the finger was.
 */
#include <array>

#include "ColoringBookTest.h"

namespace qb {
namespace {

using namespace Route::Coloring;
using testing::ElementsAre;

class ColoringStickers : public ColoringBookTest {
protected:
    void SetUp() override { openBook(); }
};

TEST_F(ColoringStickers, APinchSetsTheSizeWithinLimitsAndLeavesThePlace) {
    const BitmapData bare = player->screenshot();
    const auto coveredPixels = [&] {
        return countPixels(player->screenshot(), [&](Point at, Rgb color) {
            return at.y < 520 && at.x < 1000 && color != bare.getPixel(at.x, at.y);
        });
    };
    const Point at{600, 260};
    placeSticker(at);
    const double natural = coveredPixels();

    // Each pair is a finger distance and the size expected from it. They fit 0.5 + (d - 64) / 90
    // with d held between 64 and 200: 154 gives 1.5, 10 counts as 64, and 400 counts as 200, about
    // 2.01.
    const auto cases =
        std::to_array<std::pair<double, double>>({{10, 0.5}, {154, 1.5}, {400, 0.5 + 136 / 90.0}});
    for (const auto& [apart, scale] : cases) {
        player->down(1, at);
        player->down(2, at + Point{apart + 30, 0});
        // This move closes the gap from apart + 30 to apart, so the size has to follow the
        // distance after it. The sticker must not travel along with the finger.
        player->move(1, at + Point{30, 0});
        player->up(1);
        player->up(2);
        EXPECT_THAT(savedStickers(), ElementsAre(SavedSticker{7, at, scale}));
        EXPECT_NEAR(coveredPixels() / natural, scale * scale, 0.1 * scale * scale);
    }
}

TEST_F(ColoringStickers, TheTrashShowsWhileOneIsHeldAndOnlyALiftedFingerThrowsItIn) {
    takeSticker(kZoom);
    EXPECT_TRUE(state().shows("CB_GARBAGE_BTN"));
    EXPECT_FALSE(state().shows("CB_Zoom_IN_BTN"));
    // No finger has been lifted yet, so the sticker still counts although it hangs over the trash.
    EXPECT_THAT(savedStickers(), ElementsAre(SavedSticker{7, kZoom}));

    player->drag(kZoom + Point{-80, 80}, kZoom, 0.2);
    EXPECT_FALSE(state().shows("Sticker_Big_7"));
    EXPECT_TRUE(state().shows("CB_Zoom_IN_BTN"));
    EXPECT_THAT(savedStickers(), testing::IsEmpty());
}

TEST_F(ColoringStickers, TheOldestIsPickedUpAndOnlyWhileTheirTrayIsOpen) {
    placeSticker({600, 200});
    placeSticker({640, 200});
    // Both stickers lie under (620, 200), and the one placed first moves. It ends centred on the
    // finger, although it was gripped 20 units off its centre.
    stroke({620, 200}, {900, 300});
    press(kPaint);
    stroke({640, 200}, {500, 100});
    EXPECT_THAT(savedStickers(),
                ElementsAre(SavedSticker{7, {900, 300}}, SavedSticker{7, {640, 200}}));
    EXPECT_GT(paintedPixels(savedPaint()), 0);
}

TEST_F(ColoringStickers, OnAZoomedPageOneLiesWhereAndAsLargeAsItWasHeld) {
    press(kZoom);
    takeSticker({700, 260});
    const BitmapData held = player->screenshot();
    EXPECT_EQ(state().image("Sticker_Big_7")->centre, (Point{700, 260}));
    player->up(1);
    EXPECT_EQ(countPixels(player->screenshot(),
                          [&](Point at, Rgb color) {
                              return at.y < 520 && at.x < 1000 &&
                                     color != held.getPixel(at.x, at.y);
                          }),
              0);
    EXPECT_THAT(savedStickers(), ElementsAre(SavedSticker{7, {350, 130}}));
}

}  // namespace
}  // namespace qb
