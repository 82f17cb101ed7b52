/*
 * Checks vector drawing by recording figures in a Graphics, drawing them into a small bitmap and
 * reading the pixels back. The gradients have either one stop or two that nearly touch, so that
 * they give plain colours which can be compared as text. Curves and lines are sampled at single
 * pixels instead.
 */
#include "platform/raster/Graphics.h"
#include "platform/raster/Pixels.h"

namespace qb {
namespace {

TEST(Graphics, AGradientFollowsItsBoxAndSpread) {
    const GradientBox across{.width = 4, .height = 2};
    const struct {
        GradientType type;
        GradientBox box;
        Spread spread;
        Sketch expected;
    } cases[] = {
        {GradientType::Linear, across, Spread::Pad, {"rrbbbbbb", "rrbbbbbb"}},
        {GradientType::Linear, across, Spread::Repeat, {"rrbbrrbb", "rrbbrrbb"}},
        {GradientType::Linear, across, Spread::Reflect, {"rrbbbbrr", "rrbbbbrr"}},
        {GradientType::Linear, {4, 2, 0, {3, 0}}, Spread::Pad, {"rrrrrbbb", "rrrrrbbb"}},
        {GradientType::Linear, {8, 2, radians(90)}, Spread::Pad, {"rrrrrrrr", "bbbbbbbb"}},
        {GradientType::Radial, {8, 8, 0, {0, -4}}, Spread::Pad, {"bbrrrrbb", "bbbrrbbb"}},
    };
    for (const auto& [type, box, spread, expected] : cases) {
        Graphics graphics;
        // Ratios 127 and 128 put a hard edge at the middle of the box: a box 4 wide turns blue at
        // x = 2, and the same box moved by 3 turns at x = 5. The radial box has its centre at (4,
        // 0) and turns at radius 2, so the pixel centre (2.5, 0.5) is red while (2.5, 1.5) is
        // blue.
        graphics.beginGradientFill({type, {0xFF0000, 0x0000FF}, {1, 1}, {127, 128}, box, spread});
        graphics.drawRect({0, 0, 8, 2});
        BitmapData image(8, 2);
        graphics.drawInto(image);
        EXPECT_EQ(sketchOf(image), expected);
    }
}

TEST(Graphics, OneStopFillsEverythingWithItsColour) {
    Graphics graphics;
    graphics.beginGradientFill(
        {.colors = {0x00FF00}, .alphas = {1}, .ratios = {255}, .box = {2, 1}});
    graphics.drawRect({0, 0, 3, 1});
    BitmapData image(4, 1);
    graphics.drawInto(image);
    EXPECT_EQ(sketchOf(image), Sketch{"ggg."});
}

TEST(Graphics, FiguresKeepTheirOwnStyleAndTheBoundsHoldTheirLines) {
    Graphics graphics;
    graphics.beginFill(0xFF0000);
    graphics.drawCircle({0, 0}, 10);
    graphics.endFill();
    graphics.lineStyle(2, 0x0000FF);
    graphics.moveTo({0, 0});
    graphics.lineTo({20, 0});
    graphics.lineTo({20, 9});
    // The circle spans -10 to 10 both ways; half the line's width carries the right edge from 20
    // to 21, hence 31 wide.
    EXPECT_EQ(graphics.bounds(), (Rect{-10, -10, 31, 20}));

    BitmapData image(31, 20);
    graphics.drawInto(image, Matrix::translation(10, 10));
    EXPECT_EQ(image.getPixel32(1, 1), 0);
    EXPECT_EQ(image.getPixel32(4, 4), kRed);
    EXPECT_EQ(image.getPixel32(15, 9), kBlue);
    EXPECT_EQ(image.getPixel32(30, 15), kBlue);
    // This pixel lies in the triangle between the two line segments, so it would be coloured if
    // the fill went on after endFill.
    EXPECT_EQ(image.getPixel32(27, 13), 0);

    graphics.clear();
    EXPECT_TRUE(graphics.bounds().empty());
}

}  // namespace
}  // namespace qb
