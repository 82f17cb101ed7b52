/*
 * Builds a glow from the picture's alpha alone: it copies the alpha into floats, box-blurs that in
 * both directions once for each pass, then colours the result and combines it with the picture.
 * The blur works on lines and transposes its output, so one routine serves rows and columns.
 */
#include "platform/raster/Glow.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/raster/Blend.h"

namespace qb {
namespace {

/// How far a box of this width reaches past the pixel at its centre.
double reachOf(double blur) {
    // A width of 6 reaches 2.5 pixels. Widths are held to 1..255, and `fmax` also turns a NaN into
    // 1.
    return (std::fmin(std::fmax(blur, 1), 255) - 1) / 2;
}

int passesOf(const GlowFilter& glow) {
    return std::clamp(glow.quality, 1, 15);
}

/// Box-blurs each line of `length` values. The result is transposed, ready for the other direction.
std::vector<float> blurLines(const std::vector<float>& values, int length, double blur) {
    const int lines = static_cast<int>(values.size()) / length;
    const double reach = reachOf(blur);
    const int whole = static_cast<int>(reach);
    const double fringe = reach - whole;
    // For a width of 6, five whole pixels and two halves make 6, so each whole one weighs 1/6.
    const double share = 1 / (2 * reach + 1);

    std::vector<float> blurred(values.size());
    for (int line = 0; line < lines; ++line) {
        const auto at = [&](int i) -> double {
            return i >= 0 && i < length ? values[line * length + i] : 0;
        };
        double sum = 0;
        // Starts the sum one step before the line, so that the first turn below adds the last
        // value of the first window.
        for (int i = 0; i < whole; ++i) sum += at(i);
        for (int i = 0; i < length; ++i) {
            // The value that leaves the window is also its left fringe, hence the one read for
            // both uses.
            const double before = at(i - whole - 1);
            sum += at(i + whole) - before;
            blurred[i * lines + line] = (sum + fringe * (before + at(i + whole + 1))) * share;
        }
    }
    return blurred;
}

}  // namespace

int GlowFilter::marginX() const {
    return static_cast<int>(std::ceil(reachOf(blurX))) * passesOf(*this);
}

int GlowFilter::marginY() const {
    return static_cast<int>(std::ceil(reachOf(blurY))) * passesOf(*this);
}

GlowFilter GlowFilter::scaled(double factor) const {
    GlowFilter glow = *this;
    glow.blurX *= factor;
    glow.blurY *= factor;
    return glow;
}

void applyGlow(BitmapData& image, const GlowFilter& glow) {
    if (image.rect().empty() || !image.transparent()) return;
    const std::size_t count = static_cast<std::size_t>(image.width()) * image.height();
    Pixel* pixels = image.writableRow(0);

    std::vector<float> silhouette(count);
    std::transform(pixels, pixels + count, silhouette.begin(), alphaOf);
    for (int pass = 0; pass < passesOf(glow); ++pass) {
        silhouette = blurLines(silhouette, image.width(), glow.blurX);
        // The first call left columns as lines, so the length is now the height; this call turns
        // the picture back.
        silhouette = blurLines(silhouette, image.height(), glow.blurY);
    }

    const double alpha = std::clamp(glow.alpha, 0.0, 1.0);
    for (std::size_t i = 0; i < count; ++i) {
        // Clamping before alpha keeps a strong glow within its alpha: 200 at strength 2 is held to
        // 255, and alpha 0.5 makes it 128.
        const double amount = std::clamp(silhouette[i] * glow.strength, 0.0, 255.0) * alpha;
        const Pixel halo = faded(opaque(glow.color), static_cast<unsigned>(std::lrint(amount)));
        pixels[i] = glow.knockout ? faded(halo, 255 - alphaOf(pixels[i])) : over(pixels[i], halo);
    }
    image.markChanged(image.rect());
}

}  // namespace qb
