/*
 * Checks image operations on pictures a few pixels wide, written and compared as rows of letters.
 * In these sketches a dot is an empty pixel, a letter a plain colour and a question mark a blend.
 * Many of the operations draw into a Bitmap that is passed in, and some tests keep its earlier
 * image data to see that it is cleared and used again.
 */
#include "app/Sketches.h"
#include "app/support/Captures.h"
#include "app/support/Outlines.h"
#include "app/support/Resizing.h"
#include "app/support/Shapes.h"

namespace qb::clsSupport {
namespace {

TEST(SupportImages, AKnockOutErasesTheMiddleAsFarAsTheCutterIsOpaque) {
    const BitmapData cutter = fromSketch({"k.k"});
    const auto bitmap = bitmapOf({"rrrr", "rrrr"});
    const auto own = bitmap->bitmapData();
    // The cutter is centred: (4 - 3) / 2 and (2 - 1) / 2 are both 0.5 and round up to 1, so it
    // covers columns 1 to 3 of the lower row. Its empty middle spares column 2.
    KnockOutBitmapImage(*bitmap, cutter);
    EXPECT_EQ(sketchOf(*own), (Sketch{"rrrr", "r.r."}));

    const BitmapData photo(1, 1, false, kRed);
    // The cutter's alpha is taken from the photo's: 0xFF - 0x40 = 0xBF.
    EXPECT_THAT(KnockOutImage(photo, BitmapData(1, 1, true, 0x40000000)).getPixel32(0, 0),
                IsAbout(0xBFFF0000));
}

TEST(SupportImages, AStrokeIsAHardOutlineOfAnImageOrAnObject) {
    const Sketch source{"r.", ".g"};
    // The picture grows by the stroke size on each side, 2 by default, so 2 by 2 becomes 4 by 4 or
    // 6 by 6. With a white stroke of 1 the top right corner stays empty, as it is two pixels from
    // the nearest source pixel.
    const std::pair<StrokeOptions, Sketch> cases[] = {
        {{.strokeSize = 1}, {"www.", "wrww", "wwgw", ".www"}},
        {{.strokeSize = 1, .strokeColor = 0x0000FF, .mergeSource = false},
         {"bbb.", "bbbb", "bbbb", ".bbb"}},
        {{.strokeSize = 1, .knockOut = true}, {"www.", "w.ww", "ww.w", ".www"}},
        {{.strokeSize = 1, .strokeColor = kBlue}, {"bbbb", "brbb", "bbgb", "bbbb"}},
        {{}, {"wwwww.", "wwwwww", "wwrwww", "wwwgww", "wwwwww", ".wwwww"}},
    };
    for (const auto& [options, expected] : cases) {
        EXPECT_EQ(sketchOf(CreateBitmapDataStroke(fromSketch(source), options)), expected);
        const auto target = make<Bitmap>();
        CreateBitmapStrokeFromObject(*spriteOf(source), *target, options);
        EXPECT_EQ(sketchOf(target), expected);
    }
}

TEST(SupportImages, AnObjectGlowsOutsideItsOwnFilters) {
    const auto object = spriteOf(Sketch(8, "rrrrrrrr"));
    object->filters = {{.color = 0x00FF00, .blurX = 3, .blurY = 3, .strength = 20}};
    const auto target = make<Bitmap>();

    CreateBitmapGlowFromObject(*object, *target, 4, 0x0000FF);
    // A glow of 4 makes the row 8 + 2 * 4 = 16 pixels long, and row 8 runs through the object. The
    // object's green filter counts as part of it, so the blue begins outside the green, and a
    // knockout clears 8 + 2 = 10 pixels.
    EXPECT_THAT(sketchOf(target)[8], testing::MatchesRegex("..bgr{8}gb.."));
    CreateBitmapGlowFromObject(*object, *target, 4, 0x0000FF, true);
    EXPECT_THAT(sketchOf(target)[8], testing::MatchesRegex("..b\\.{10}b.."));
    EXPECT_EQ(object->filters.size(), 1);
}

TEST(SupportImages, ADialogKeepsItsCornersAndStretchesOneRowAndColumn) {
    const Sketch even{"rrgg", "r.kg", "bwkw", "bbww"};
    // Each corner is half the source, rounded up, and the row and column after the first half fill
    // the gap. A width of 3 gives corners of 2, so "rgb" at 6 becomes "rg", "bb", "gb". Where
    // corners overlap, the bottom right one wins, as in the 2 by 2 case.
    const std::tuple<Sketch, int, int, Sketch> cases[] = {
        {even, 6, 5, {"rrgggg", "r.kkkg", "bwkkkw", "bwkkkw", "bbwwww"}},
        {even, 4, 4, even},
        {even, 2, 2, {"kw", "ww"}},
        {{"rgb"}, 6, 2, {"rgbbgb", "rgbbgb"}},
        {{"r"}, 3, 3, {"rrr", "rrr", "rrr"}},
    };
    const auto target = make<Bitmap>();
    for (const auto& [source, width, height, expected] : cases) {
        CreateDialogBackground(*target, fromSketch(source), width, height);
        EXPECT_EQ(sketchOf(target), expected);
    }

    const auto reused = target->bitmapData();
    // An empty source would leave the red of the last case standing if the reused image were not
    // cleared first.
    CreateDialogBackground(*target, fromSketch({"."}), 3, 3);
    EXPECT_EQ(sketchOf(*reused), Sketch(3, "..."));
}

TEST(SupportImages, ResizingScalesByTheSizeThatIsShown) {
    EXPECT_EQ(sketchOf(ResizeBitmapData(fromSketch({"rg"}), 4, 2, false)), Sketch(2, "rrgg"));
    EXPECT_EQ(sketchOf(ResizeBitmapData(fromSketch({"rg"}), 4, 1, true)), Sketch{"r??g"});
    EXPECT_EQ(sketchOf(ResizeBitmapData({}, 2, 1, true)), Sketch{".."});

    const auto bitmap = bitmapOf({"rg"});
    bitmap->scaleX = 2;
    // The bitmap already shows 2 * 2 = 4 pixels, so a width of 8 means a factor of 2, not 4. Its
    // two pixels become four, and the rest of the new image stays empty.
    ResizeBitmap(*bitmap, 8, 1, false);
    EXPECT_EQ(sketchOf(bitmap), Sketch{"rrgg...."});
}

TEST(SupportImages, ASpriteIsCapturedWholeOrThroughItsWindow) {
    const auto sprite = spriteOf({"r.b", "wkg"});
    sprite->moveTo({50, 50});
    const auto target = bitmapOf({"ggg", "ggg"});
    const auto reused = target->bitmapData();
    DrawSpriteIntoBitmap(*target, sprite);
    EXPECT_EQ(sketchOf(*reused), (Sketch{"r.b", "wkg"}));

    sprite->setMask(bitmapOf({"kk"}));
    sprite->mask()->moveTo({1, 1});
    // The mask is the window: at (1, 1) and 2 by 1 in size, it leaves the last two pixels of the
    // lower row, and the target shrinks to fit.
    DrawSpriteIntoBitmap(*target, sprite);
    EXPECT_EQ(sketchOf(target), Sketch{"kg"});

    // Without a sprite the target is emptied at its present size; if it has no image either, it
    // gets one of 1024 by 768.
    DrawSpriteIntoBitmap(*target, nullptr);
    EXPECT_EQ(sketchOf(target), Sketch{".."});
    target->setBitmapData(nullptr);
    DrawSpriteIntoBitmap(*target, nullptr);
    EXPECT_EQ(target->bounds(), (Rect{0, 0, 1024, 768}));
}

TEST(SupportImages, AHighlightTintsOnlyTheShape) {
    const auto target = make<Bitmap>();
    CreateHighlightedImageFromSprite(*target, *spriteOf({"r."}, {-7, 3}), 0x0000FF, 0.25, false);
    // A quarter of blue over red leaves 0.75 * 255 = 0xBF of red and adds 0.25 * 255 = 0x40 of
    // blue.
    EXPECT_THAT(target->bitmapData()->getPixel32(0, 0), IsAbout(0xFFBF0040));
    EXPECT_EQ(sketchOf(target), Sketch{"?."});
}

TEST(SupportImages, SpritesIntersectOnlyWhereBothShowSomething) {
    const auto stage = make<Sprite>();
    const auto group = stage->place<Sprite>({100, 100});
    const auto ring = group->addChild(spriteOf({"rrrr", "r..r", "r..r", "rrrr"}, {-1, -1}));
    const auto dot = stage->addChild(spriteOf({"g"}));
    // The ring spans 99 to 103 on the stage, and its hole 100 to 102. A dot scaled to 2 just fills
    // the hole, while 3 reaches the right side. Scale 0 shows nothing, and an overlap of half a
    // pixel does not count.
    const std::tuple<Point, double, bool> cases[] = {
        {{99, 99}, 1, true},      {{100, 100}, 1, false}, {{103, 100}, 1, false},
        {{100, 100}, 2, false},   {{100, 100}, 3, true},  {{99, 99}, 0, false},
        {{102.5, 100}, 1, false},
    };
    for (const auto& [position, scale, expected] : cases) {
        dot->moveTo(position);
        dot->setScale(scale);
        EXPECT_EQ(DoSpritesIntersect(*ring, *dot, *stage), expected) << position.x << " " << scale;
        EXPECT_EQ(DoSpritesIntersect(*dot, *ring, *stage), expected) << position.x << " " << scale;
    }
}

TEST(SupportImages, ShapesAreDrawnWhereAsked) {
    const auto cross = make<Sprite>();
    DrawCross(*cross, 0xFF0000, 2, 3);
    EXPECT_EQ(sketchOf(capture(*cross, {-2, -2, 4, 4})), (Sketch{".rr.", "rrrr", "rrrr", ".rr."}));

    const auto filled = make<Sprite>();
    FillSprite(*filled, 0x0000FF, {2, 0, 3, 5});
    EXPECT_EQ(sketchOf(capture(*filled, {0, 2, 7, 1})), Sketch{".?bbb?."});

    // The four rows have their centres near 32, 96, 159 and 223 of 255. The blend from 120 to 135
    // falls between the second and third, so no row is mixed.
    const auto shape = CreateGradientBitmapData(
        2, 4,
        {.colors = {0xFF0000, 0x0000FF}, .alphas = {1, 1}, .ratios = {120, 135}, .rotation = 90});
    EXPECT_EQ(sketchOf(capture(*shape, {0, 0, 3, 4})), (Sketch{"rr.", "rr.", "bb.", "bb."}));
}

}  // namespace
}  // namespace qb::clsSupport
