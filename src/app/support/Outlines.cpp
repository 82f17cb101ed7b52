/*
 * Makes outlined images in two ways, by a glow filter or by stamping a silhouette around the
 * source, and cuts shapes out of images. The functions for objects capture the object, call the
 * function for images and set the result on the target. A stroke that is to be hollow is finished
 * by KnockOutImage, which centres its cutter.
 */
#include "app/support/Outlines.h"

#include "app/support/Captures.h"
#include "platform/raster/Copy.h"
#include "platform/raster/Draw.h"
#include "platform/raster/Glow.h"

namespace qb::clsSupport {

BitmapData CreateBitmapDataGlow(const BitmapData& source, int strokeSize, Rgb strokeColor,
                                bool knockout, bool smoothing, double strength) {
    const double stroke = strokeSize;
    // The margin gives the glow room on each side: a 10 x 10 source with a stroke of 2 becomes 14
    // x 14, with the source at (2, 2).
    BitmapData image(source.width() + 2 * strokeSize, source.height() + 2 * strokeSize);
    drawBitmap(image, source,
               {.matrix = Matrix::translation(stroke, stroke), .smoothing = smoothing});
    applyGlow(image, {.color = strokeColor,
                      .blurX = stroke,
                      .blurY = stroke,
                      .strength = strength,
                      .quality = 2,
                      .knockout = knockout});
    return image;
}

void CreateBitmapGlowFromObject(DisplayObject& object, Bitmap& target, int strokeSize,
                                Rgb strokeColor, bool knockOut, bool smoothing) {
    // Drawn with the margin, into which the object's own filters may reach.
    const Rect area = Rect{0, 0, object.width(), object.height()}.inflated(strokeSize, strokeSize);
    const BitmapData glowing =
        CreateBitmapDataGlow(capture(object, area), strokeSize, strokeColor, knockOut, smoothing);
    // The capture has one margin already and the glow adds another, which is cropped here. An
    // object of 10 x 10 with a stroke of 2 goes from 14 to 18 and back to 14.
    target.setBitmapData(
        make<BitmapData>(crop(glowing, glowing.rect().inflated(-strokeSize, -strokeSize))));
}

BitmapData CreateBitmapDataStroke(const BitmapData& source, const StrokeOptions& options) {
    const int size = options.strokeSize;
    const BitmapData silhouette =
        transformed(source, source.rect(), ColorTransform::solid(options.strokeColor));
    BitmapData image(source.width() + 2 * size, source.height() + 2 * size, true,
                     options.strokeColor);
    // Stamps the silhouette at every offset in a square, which makes the corners square. The
    // source's own place is the middle offset (size, size). A size of 2 takes 25 draws, so the
    // cost grows with the square of the size.
    for (int y = 0; y <= 2 * size; ++y) {
        for (int x = 0; x <= 2 * size; ++x) {
            drawBitmap(image, silhouette,
                       {.matrix = Matrix::translation(x, y), .smoothing = options.smoothing});
        }
    }

    // Knocking out takes precedence over mergeSource. Centring puts the cutter exactly at the
    // stroke's offset: for a width of 11 and a size of 2, 15 / 2 - 11 / 2 is 7 - 5 = 2.
    if (options.knockOut) return KnockOutImage(image, source, options.smoothing);
    if (options.mergeSource) drawBitmap(image, source, {.matrix = Matrix::translation(size, size)});
    return image;
}

void CreateBitmapStrokeFromObject(DisplayObject& object, Bitmap& target,
                                  const StrokeOptions& options) {
    const BitmapData source = capture(object, {0, 0, object.width(), object.height()});
    target.setBitmapData(make<BitmapData>(CreateBitmapDataStroke(source, options)));
}

BitmapData KnockOutImage(const BitmapData& primary, const BitmapData& cutter, bool smoothing) {
    BitmapData image(primary.width(), primary.height());
    drawBitmap(image, primary);
    // On whole pixels, so that the edge of the cut stays sharp.
    const int left = primary.width() / 2 - cutter.width() / 2;
    const int top = primary.height() / 2 - cutter.height() / 2;
    drawBitmap(image, cutter,
               {.matrix = Matrix::translation(left, top),
                .smoothing = smoothing,
                .blend = BlendMode::Erase});
    return image;
}

void KnockOutBitmapImage(Bitmap& bitmap, const BitmapData& cutter, bool smoothing) {
    if (const auto image = bitmap.bitmapData()) {
        // The result is a separate image of the same size, so showIn can write it into the
        // bitmap's existing image.
        showIn(bitmap, KnockOutImage(*image, cutter, smoothing));
    }
}

}  // namespace qb::clsSupport
