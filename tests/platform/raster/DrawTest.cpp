/*
 * Draws small sketches through drawBitmap and compares the target with an expected sketch, one
 * letter a pixel. A table covers placement, scaling, turning, clipping, tinting and erasing, along
 * with matrices that leave nothing to draw. The other tests combine a stencil with a faint colour
 * and check the area marked as changed, and shrink a picture to a single pixel.
 */
#include <cmath>

#include "platform/raster/Draw.h"
#include "platform/raster/Pixels.h"

namespace qb {
namespace {

TEST(Draw, PlacesThePictureAsTheOptionsSay) {
    const BitmapData source = fromSketch({"rg", "b."});
    // The turning matrix sends (x, y) to (3 - y, x + 1), so red lands at (2, 1), green below it
    // and blue to its left. With a source area, that area's corner is what lands at the origin,
    // and smoothing may not read the red pixel beside it. Yellow tint leaves red and green alone
    // and turns blue black. A width of zero or a position that is not a number draws nothing.
    const struct {
        const char* what;
        DrawOptions options;
        Sketch expected;
    } cases[] = {
        {"over the edge", {.matrix = Matrix::translation(-1, 2)}, {"wwww", "wwww", "gwww"}},
        {"scaled", {.matrix = Matrix::scaling(2, 2)}, {"rrgg", "rrgg", "bbww"}},
        {"turned", {.matrix = {0, 1, -1, 0, 3, 1}}, {"wwww", "wbrw", "wwgw"}},
        {"clipped",
         {.matrix = Matrix::scaling(2, 2), .clip = IntRect{1, 1, 2, 9}},
         {"wwww", "wrgw", "wbww"}},
        {"smoothed without its neighbours bleeding in",
         {.matrix = Matrix::scaling(3, 2), .smoothing = true, .sourceArea = IntRect{1, 0, 1, 1}},
         {"gggw", "gggw", "wwww"}},
        {"tinted", {.colorTransform = ColorTransform::tint(0xFFFF00)}, {"rgww", "kwww", "wwww"}},
        {"erased", {.blend = BlendMode::Erase}, {"..ww", ".www", "wwww"}},
        {"flattened", {.matrix = Matrix::scaling(0, 1)}, {"wwww", "wwww", "wwww"}},
        {"nowhere", {.matrix = Matrix::translation(NAN, 1e30)}, {"wwww", "wwww", "wwww"}},
    };
    for (const auto& [what, options, expected] : cases) {
        BitmapData target(4, 3, true, kPaper);
        drawBitmap(target, source, options);
        EXPECT_EQ(sketchOf(target), expected) << what;
    }
}

TEST(Draw, AStampLandsOnlyInsideItsStencilAndMarksOnlyWhatItReaches) {
    BitmapData page(8, 4, false, kWhite);
    const std::uint64_t before = page.version();
    // The stencil covers columns 2 to 5 of rows 1 and 2, while the stamp ends after column 4. The
    // stencil's last column therefore has no effect, and the reported change is 3 by 2 pixels.
    const BitmapData region = fromSketch({"kk.k", "k.kk"});
    drawBitmap(page, BitmapData(2, 2, true, kGreen),
               {.matrix = {2, 0, 0, 2, 1, 0},
                .smoothing = true,
                .colorTransform = ColorTransform::solid(0xFF0000, 0.1),
                .mask = &region,
                .maskPosition = {2, 1}});

    EXPECT_EQ(sketchOf(page), (Sketch{"wwwwwwww", "ww??wwww", "ww?w?www", "wwwwwwww"}));
    // A tenth of red over white leaves green and blue at nine tenths of 255, about 0xE5.
    EXPECT_THAT(page.getPixel32(2, 1), IsAbout(0xFFFFE5E5));
    EXPECT_EQ(page.takeChangesSince(before), (IntRect{2, 1, 3, 2}));
}

TEST(Draw, ShrinkingAveragesEveryPixel) {
    BitmapData thumbnail(1, 1);
    // Half of the columns are white, so the average is near 128. Sampling only the middle would
    // give black.
    drawBitmap(thumbnail, fromSketch(Sketch(8, "wwkkkkww")),
               {.matrix = Matrix::scaling(0.125, 0.125), .smoothing = true});
    EXPECT_NEAR(redOf(thumbnail.getPixel32(0, 0)), 128, 16);
}

}  // namespace
}  // namespace qb
