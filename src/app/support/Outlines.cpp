#include "app/support/Outlines.h"

#include "platform/raster/Draw.h"
#include "platform/raster/Glow.h"

namespace qb::clsSupport {

BitmapData CreateBitmapDataGlow(const BitmapData& source, int strokeSize, Rgb strokeColor,
                                bool knockout, bool smoothing, double strength) {
    const double stroke = strokeSize;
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

}  // namespace qb::clsSupport
