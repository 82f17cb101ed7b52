/*
 * Chooses how many pixels to spend on a cached picture and sets up its buffer, together with the
 * matrix that leads from units to pixels.
 */
#include "platform/display/CachedPicture.h"

#include <algorithm>
#include <cmath>

namespace qb {
namespace {

constexpr double kHighestDensity = 4;
constexpr double kLongestSide = 4096;

double fittingDensity(const Rect& bounds) {
    return kLongestSide / std::max({bounds.width, bounds.height, 1.0});
}

}  // namespace

int CachedPicture::densityFor(const Rect& bounds, const Matrix& matrix) const {
    constexpr double kUnnoticed = 0.05;
    const double scale = std::max(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d));
    const double wanted = std::fmax(std::ceil(scale - kUnnoticed), density_);
    const double allowed = std::fmin(kHighestDensity, fittingDensity(bounds));
    return static_cast<int>(std::fmax(1, std::fmin(wanted, allowed)));
}

Ref<BitmapData> CachedPicture::renew(const Rect& bounds) {
    const double scale = std::fmin(density_, fittingDensity(bounds));
    const IntRect area = enclosingPixels(Matrix::scaling(scale, scale).apply(bounds));
    toPixels_ = {scale, 0, 0, scale, -1.0 * area.x, -1.0 * area.y};

    const int longest = kLongestSide;
    // Rounding out to whole pixels can pass the limit, hence the cap.
    auto pixels = make<BitmapData>(std::min(area.width, longest), std::min(area.height, longest));
    texture_ = Texture::fromBitmapData(pixels);
    return pixels;
}

}  // namespace qb
