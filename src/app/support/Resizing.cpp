/*
 * Scales images as a whole or builds a panel from nine slices. Both ways end in redrawn, which
 * draws an image into a new one by the ratio of new to old size. For a panel, bandsOf splits each
 * axis into two fixed ends and a stretched middle, and the nine pairs of bands are cropped,
 * resized and copied into place.
 */
#include "app/support/Resizing.h"

#include <algorithm>
#include <array>

#include "app/support/Captures.h"
#include "platform/raster/Copy.h"
#include "platform/raster/Draw.h"

namespace qb::clsSupport {
namespace {

/// A run of the source's columns or rows, and the run of the target's that it fills.
struct Band {
    int from;
    int length;
    int to;
    int newLength;
};

// A source of 10 and a target of 30 give 0-4 kept at the start, pixel 5 stretched over 20, and 5-9
// kept at the end from 25. An odd source rounds half up, so its two ends share a pixel.
std::array<Band, 3> bandsOf(int source, int target) {
    const int half = (source + 1) / 2;
    return {{{0, half, 0, half},
             {std::min(half, source - 1), 1, half, target - 2 * half},
             {source - half, half, target - half, half}}};
}

BitmapData redrawn(const BitmapData& image, double oldWidth, double oldHeight, int newWidth,
                   int newHeight, bool smoothing) {
    BitmapData resized(newWidth, newHeight);
    // An old size of zero would divide by zero below, so the new image stays blank.
    if (oldWidth > 0 && oldHeight > 0) {
        drawBitmap(resized, image,
                   {.matrix = Matrix::scaling(newWidth / oldWidth, newHeight / oldHeight),
                    .smoothing = smoothing});
    }
    return resized;
}

}  // namespace

BitmapData ResizeBitmapData(const BitmapData& image, int newWidth, int newHeight, bool smoothing) {
    return redrawn(image, image.width(), image.height(), newWidth, newHeight, smoothing);
}

void ResizeBitmap(Bitmap& bitmap, int newWidth, int newHeight, bool smoothing) {
    if (const auto image = bitmap.bitmapData()) {
        bitmap.setBitmapData(make<BitmapData>(
            redrawn(*image, bitmap.width(), bitmap.height(), newWidth, newHeight, smoothing)));
    }
}

BitmapData CreateDialogBitmapData(const BitmapData& source, int width, int height) {
    BitmapData image(width, height);
    if (source.rect().empty()) return image;
    for (const Band& row : bandsOf(source.height(), height)) {
        for (const Band& column : bandsOf(source.width(), width)) {
            // The middle band has no length left once the target is no larger than both ends
            // together.
            if (column.newLength <= 0 || row.newLength <= 0) continue;
            // Only runs of one pixel are stretched, so smoothing would change nothing.
            const BitmapData slice =
                ResizeBitmapData(crop(source, {column.from, row.from, column.length, row.length}),
                                 column.newLength, row.newLength, false);
            copyPixels(image, slice, slice.rect(), {column.to, row.to});
        }
    }
    return image;
}

void CreateDialogBackground(Bitmap& target, const BitmapData& source, int width, int height) {
    showIn(target, CreateDialogBitmapData(source, width, height));
}

}  // namespace qb::clsSupport
