/*
 * Checks copying between pixel buffers, with results written as sketches of one letter a pixel: a
 * dot is transparent and a question mark a colour without a letter. The cases cover clipping at
 * both buffers, alpha masks, copying a buffer onto itself and single channels. The last test sends
 * half-transparent pixels through each kind of drawing into an opaque buffer.
 */
#include "platform/raster/Copy.h"
#include "platform/raster/Draw.h"
#include "platform/raster/Pixels.h"

namespace qb {
namespace {

TEST(Copy, ReplacesMergesOrMasksAndLeavesOutWhatIsBeyondEitherBuffer) {
    const BitmapData source = fromSketch({"r.g", "bbb"});
    const BitmapData mask = fromSketch({"...", "k.k", ".kk"});
    // The source area starts one column left of the source, so column 0 of the target stays
    // untouched and the source lands from column 1. The mask point belongs to the corner of that
    // area: with x = 0 there, source column 0 reads mask column 1. Beyond the mask counts as
    // transparent, which clears the pixel in a plain copy and keeps the paper when merging.
    const std::pair<CopyOptions, Sketch> cases[] = {
        {{}, {"wr.g", "wbbb"}},
        {{.mergeAlpha = true}, {"wrwg", "wbbb"}},
        {{.mergeAlpha = true, .alphaMask = &mask, .maskPoint = {-1, 1}}, {"wrwg", "wwbb"}},
        {{.alphaMask = &mask, .maskPoint = {0, 1}}, {"w...", "wbb."}},
    };
    for (const auto& [options, expected] : cases) {
        BitmapData target(4, 2, true, kPaper);
        const std::uint64_t before = target.version();
        copyPixels(target, source, {-1, 0, 9, 9}, {0, 0}, options);
        EXPECT_EQ(sketchOf(target), expected);
        // The change reported is the clipped area, whatever the mask let through.
        EXPECT_EQ(target.takeChangesSince(before), (IntRect{1, 0, 3, 2}));
    }
    EXPECT_EQ(sketchOf(crop(source, {2, -1, 2, 3})), (Sketch{"..", "g.", "b."}));
}

TEST(Copy, ABufferCanBeItsOwnSource) {
    BitmapData image = fromSketch({"r", "g", "b", "w"});
    // Source and target overlap by three rows. Reading rows already written would spread the red
    // all the way down.
    copyPixels(image, image, image.rect(), {0, 1});
    EXPECT_EQ(sketchOf(image), (Sketch{"r", "r", "g", "b"}));
    drawBitmap(image, image, {.matrix = Matrix::translation(0, 1)});
    EXPECT_EQ(sketchOf(image), (Sketch{"r", "r", "r", "g"}));
}

TEST(Copy, AnAlphaChannelCutsAPlateToShape) {
    BitmapData plate = fromSketch({"rr."});
    BitmapData letters = fromSketch({".ww"});
    letters.fillRect({1, 0, 1, 1}, 0x80FFFFFF);
    // Only alpha is replaced. The third plate pixel had no colour of its own, so it turns opaque
    // black, and the middle one keeps its red at half strength.
    copyChannel(plate, letters, letters.rect(), {}, Channel::Alpha, Channel::Alpha);
    EXPECT_EQ(sketchOf(plate), Sketch{".?k"});
    EXPECT_EQ(plate.getPixel32(1, 0), 0x80FF0000);
}

TEST(Copy, NothingMakesAnOpaqueBufferSeeThrough) {
    const BitmapData glass(1, 1, true, 0x40FF0000);
    BitmapData page(5, 1, false, kWhite);
    // The plain copy takes the red and drops its alpha, while merging lays a quarter of red over
    // white, 0xFFBFBF. Copying alpha and erasing change nothing, and the solid blue arrives at
    // full strength despite its 0.5.
    copyPixels(page, glass, glass.rect(), {0, 0});
    copyPixels(page, glass, glass.rect(), {1, 0}, {.mergeAlpha = true});
    copyChannel(page, glass, glass.rect(), {2, 0}, Channel::Alpha, Channel::Alpha);
    drawBitmap(page, glass, {.matrix = Matrix::translation(3, 0), .blend = BlendMode::Erase});
    applyColorTransform(page, {4, 0, 9, 9}, ColorTransform::solid(0x0000FF, 0.5));
    EXPECT_EQ(sketchOf(page), Sketch{"r?wwb"});
    EXPECT_EQ(page.getPixel32(1, 0), 0xFFFFBFBF);
}

}  // namespace
}  // namespace qb
