/*
 * Checks the helpers that scale, crop and copy display objects into bitmaps and that swap one
 * object for another in its parent. Pictures are compared as sketches, with one letter for each
 * pixel and a dot for an empty one.
 */
#include "app/Sketches.h"
#include "app/core/UtilsDisplay.h"

namespace qb::Utils {
namespace {

TEST(UtilsDisplay, AScaledBitmapIsCentredAndFillsOrFits) {
    const auto source = bitmapOf({"rggb", "rggb"});
    // Filling takes the larger of the ratios 2/4 and 2/2, so the scale is 1 and the outer columns
    // are cut. Fitting into 4 by 4 takes the smaller of 1 and 2, which leaves empty rows.
    EXPECT_EQ(sketchOf(scaleBitmap(*source, 2, 2)), (Sketch{"gg", "gg"}));
    EXPECT_EQ(sketchOf(scaleBitmap(*source, 4, 4, false)),
              (Sketch{"....", "rggb", "rggb", "...."}));
    EXPECT_EQ(sketchOf(scaleBitmap(*make<Bitmap>(), 1, 1)), Sketch{"."});
}

TEST(UtilsDisplay, ContentIsDrawnFromItsCornerWithItsFilters) {
    const auto object = spriteOf({"rg"}, {-3, 2});
    object->moveTo({40, 40});
    EXPECT_EQ(sketchOf(createContentBitmap(*object, 2)), Sketch(2, "rrgg"));
    EXPECT_EQ(sketchOf(createCroppedBitmap(*object, {-2, 2, 2, 1})), Sketch{"g."});
    EXPECT_EQ(createContentBitmapSprite(*object, 2)->bounds(), (Rect{0, 0, 4, 2}));
    // Scaling by 2 doubles the offset {-3, 2} as well, while the version above starts at 0.
    EXPECT_EQ(createShiftedBitmapSprite(*object, 2)->bounds(), (Rect{-6, 4, 4, 2}));

    object->filters = {{.color = 0x0000FF, .blurX = 3, .blurY = 3, .strength = 20}};
    EXPECT_EQ(sketchOf(createContentBitmapData(*object)), (Sketch{"bbbb", "brgb", "bbbb"}));
}

TEST(UtilsDisplay, AReplacementTakesTheOldOnesPlace) {
    const auto parent = make<Sprite>();
    const auto below = parent->add<Sprite>();
    Sprite& old = *parent->addChild(spriteOf({"rg"}, {-3, 2}));
    const auto above = parent->add<Sprite>();
    old.moveTo({40, 40});
    old.pivotX = 1;
    old.name = "nut";
    old.alpha = 0.5;
    const Rect place = old.bounds();

    const auto bitmap = replaceDisplayObjectWithBitmap(old);
    EXPECT_EQ(bitmap->bounds(), place);
    const auto sprite = replaceDisplayObjectWithSprite(*bitmap);
    EXPECT_THAT(parent->children(), testing::ElementsAre(below, sprite, above));
    EXPECT_EQ(sketchOf(sprite->childAt(0)), Sketch{"rg"});
    EXPECT_EQ(sprite->bounds(), place);
    EXPECT_EQ(sprite->name, "nut");
    EXPECT_EQ(sprite->alpha, 0.5);

    // Shifting the content moves the sprite's bounds, yet the replacement must still land on the
    // old corner.
    sprite->childAt(0)->x = 9;
    replaceDisplayObject(below, *sprite, 1, false);
    EXPECT_THAT(parent->children(), testing::ElementsAre(below, above));
    EXPECT_EQ(below->position(), place.topLeft());
}

}  // namespace
}  // namespace qb::Utils
