/*
 * Draws small text pictures through applyGlow and compares the pixels, to pin down how far a glow
 * reaches and in which order strength and alpha act.
 */
#include "platform/raster/Glow.h"
#include "platform/raster/Pixels.h"

namespace qb {
namespace {

TEST(Glow, AStrongGlowOutlinesThePictureAsFarAsItsMargin) {
    GlowFilter glow{.color = 0x0000FF, .blurX = 3, .blurY = 2, .strength = 255, .quality = 1};
    const Sketch dot = {".......", ".......", "...r...", ".......", "......."};

    BitmapData image = fromSketch(dot);
    applyGlow(image, glow);
    EXPECT_EQ(sketchOf(image), (Sketch{".......", "..bbb..", "..brb..", "..bbb..", "......."}));

    // Two rounds of a 3 wide blur reach 1 pixel each, so blue covers columns 1 to 5, and knockout
    // empties column 3, where the dot was.
    glow = {
        .color = 0x0000FF, .blurX = 3, .blurY = 0, .strength = 255, .quality = 2, .knockout = true};
    image = fromSketch(dot);
    applyGlow(image, glow);
    EXPECT_EQ(sketchOf(image), (Sketch{".......", ".......", ".bb.bb.", ".......", "......."}));
    EXPECT_EQ(glow.marginX(), 2);
    EXPECT_EQ(glow.marginY(), 0);
}

TEST(Glow, StrengthIsClampedBeforeAlphaFadesIt) {
    BitmapData image = fromSketch({"..rrrr"});
    applyGlow(image, {.color = kWhite, .alpha = 0.5, .blurX = 5, .blurY = 0, .strength = 3});
    // The 5 wide window round column 0 holds one opaque pixel: 1/5 * 3 * 0.5 = 0.3, which is 0x4D.
    EXPECT_THAT(image.getPixel32(0, 0), IsAbout(0x4DFFFFFF));
    // Two opaque pixels give 2/5 * 3 = 1.2, clamped to 1 and then halved; without the clamp it
    // would be 0.6.
    EXPECT_THAT(image.getPixel32(1, 0), IsAbout(0x80FFFFFF));
}

}  // namespace
}  // namespace qb
