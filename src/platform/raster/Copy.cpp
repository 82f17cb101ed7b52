/*
 * Moves pixels or single channels between premultiplied buffers. Both kinds of copy hand a row
 * function to one template, which clips the area to the two buffers, takes a snapshot when they
 * are the same buffer, walks the rows and reports the changed rectangle. The row function gets
 * pointers that are already clipped, so it needs no bounds checks of its own. A crop is a plain
 * copy into a new buffer.
 */
#include "platform/raster/Copy.h"

#include <algorithm>
#include <optional>

#include "platform/raster/Blend.h"

namespace qb {
namespace {

/// Calls `copyRow(to, from, count, offset)` for each row that both buffers hold; `offset` is where
/// the row starts within `area`.
template <class CopyRow>
void forEachRow(BitmapData& target, const BitmapData& source, const IntRect& area, IntPoint at,
                CopyRow copyRow) {
    const int dx = at.x - area.x;
    const int dy = at.y - area.y;
    // Clipped in the source's coordinates, then shifted and clipped in the target's, so the
    // rectangle is valid in both once dx and dy are taken off again.
    const IntRect written =
        area.intersection(source.rect()).translated(dx, dy).intersection(target.rect());
    if (written.empty()) return;

    // Within one buffer, a row could be overwritten before it is read.
    std::optional<BitmapData> snapshot;
    const BitmapData& original = &source == &target ? snapshot.emplace(source) : source;
    for (int y = written.y; y < written.bottom(); ++y) {
        // The offset counts from `at`, not from the first written pixel: with `at.x` of -3,
        // writing starts at column 0 with offset 3, which keeps the mask aligned.
        copyRow(target.writableRow(y) + written.x, original.row(y - dy) + (written.x - dx),
                written.width, IntPoint{written.x - at.x, y - at.y});
    }
    target.markChanged(written);
}

unsigned coverage(const CopyOptions& options, int x, int y) {
    const BitmapData& mask = *options.alphaMask;
    x += options.maskPoint.x;
    y += options.maskPoint.y;
    return x >= 0 && y >= 0 && x < mask.width() && y < mask.height() ? alphaOf(mask.row(y)[x]) : 0;
}

}  // namespace

void copyPixels(BitmapData& target, const BitmapData& source, const IntRect& area, IntPoint at,
                const CopyOptions& options) {
    // Opaque source pixels replace what is there whether merged or not. Transparent ones can be
    // copied raw just when the target keeps alpha and nothing is blended.
    const bool verbatim = !options.alphaMask &&
                          (!source.transparent() || (target.transparent() && !options.mergeAlpha));
    const auto copyRow = [&](Pixel* to, const Pixel* from, int count, IntPoint offset) {
        if (verbatim) {
            std::copy_n(from, count, to);
            return;
        }
        for (int i = 0; i < count; ++i) {
            Pixel pixel = from[i];
            if (options.alphaMask) pixel = faded(pixel, coverage(options, offset.x + i, offset.y));
            if (options.mergeAlpha) {
                to[i] = over(pixel, to[i]);
            } else {
                to[i] = target.transparent() ? pixel : opaque(unpremultiply(pixel));
            }
        }
    };
    forEachRow(target, source, area, at, copyRow);
}

void copyChannel(BitmapData& target, const BitmapData& source, const IntRect& area, IntPoint at,
                 Channel from, Channel to) {
    if (to == Channel::Alpha && !target.transparent()) return;
    const int fromShift = 8 * static_cast<int>(from);
    const int toShift = 8 * static_cast<int>(to);
    forEachRow(target, source, area, at, [=](Pixel* out, const Pixel* in, int count, IntPoint) {
        for (int i = 0; i < count; ++i) {
            const Argb value = unpremultiply(in[i]) >> fromShift & 0xFF;
            // Colours are stored scaled by alpha, so the whole pixel is unpremultiplied, changed
            // and premultiplied again; a new alpha then rescales the other three channels too.
            out[i] = premultiply((unpremultiply(out[i]) & ~(0xFFU << toShift)) | value << toShift);
        }
    });
}

BitmapData crop(const BitmapData& source, const IntRect& area) {
    BitmapData result(area.width, area.height, source.transparent());
    copyPixels(result, source, area, {});
    return result;
}

}  // namespace qb
