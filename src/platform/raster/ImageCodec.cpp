/*
 * Turns PNG and JPEG files into premultiplied bitmaps and bitmaps into PNG files. Decoding first
 * reads the size from the header, so an oversized picture is refused before memory for its pixels
 * is set aside. It then checks that the file is whole, lets SDL_image decode it, and converts the
 * surface. Failures come back as error values.
 */
#include "platform/raster/ImageCodec.h"

#include <algorithm>
#include <climits>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/raster/Jpeg.h"
#include "platform/raster/Png.h"

namespace qb {
namespace {

constexpr int kLongestSide = 8192;
// Tighter than the side limit alone: 8192 by 8192 passes that one but has twice this many pixels.
constexpr int kMostPixels = 32 << 20;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

BitmapData toBitmap(const SDL_Surface& argb) {
    const auto row = [&argb](int y) {
        // The pitch is in bytes and may include padding, so rows are stepped by it and not by the
        // width.
        return std::span(static_cast<const Argb*>(argb.pixels) + y * (argb.pitch / 4), argb.w);
    };
    const auto seeThrough = [](Argb color) { return alphaOf(color) != 255; };
    bool transparent = false;
    // The bitmap must know when it is made whether it is transparent, hence a first pass that
    // stops at the first see-through pixel.
    for (int y = 0; y < argb.h && !transparent; ++y) {
        transparent = std::ranges::any_of(row(y), seeThrough);
    }

    BitmapData image(argb.w, argb.h, transparent);
    for (int y = 0; y < argb.h; ++y) {
        std::ranges::transform(row(y), image.writableRow(y), [&](Argb color) {
            return seeThrough(color) ? premultiply(color) : color;
        });
    }
    return image;
}

Result<BitmapData> decodeWith(SDL_Surface* (*load)(SDL_RWops*), ByteView file) {
    // Starting the decoders is not thread-safe, so it is not left to the first load.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    // SDL takes the length as an int, and a larger one would not survive the cast below.
    if (file.size() > INT_MAX) return Error{"the picture's file is too large"};
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (!stream) return Error{SDL_GetError()};
    const Surface decoded(load(stream), SDL_FreeSurface);
    // The loader leaves the stream open, so it is closed here, before the result is tested, on
    // success and failure alike.
    SDL_RWclose(stream);
    if (!decoded) return Error{SDL_GetError()};

    // Decoders return various layouts, such as palettes or 24-bit colour. `toBitmap` reads 32-bit
    // words with alpha on top, which this guarantees.
    const Surface argb(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0),
                       SDL_FreeSurface);
    if (!argb) return Error{SDL_GetError()};
    return toBitmap(*argb);
}

}  // namespace

Result<ImageSize> measureImage(ByteView file) {
    if (!png::matches(file) && !jpeg::matches(file)) return Error{"not a PNG or JPEG picture"};
    Result<ImageSize> size = png::matches(file) ? png::size(file) : jpeg::size(file);
    if (!size) return size;

    const auto [width, height] = *size;
    if (width == 0 || height == 0) return Error{"the picture is empty"};
    // The sides are tested first, so the product is at most 8192 x 8192 and cannot overflow an
    // int.
    if (width > kLongestSide || height > kLongestSide || width * height > kMostPixels) {
        return Error{"the picture is too large (" + std::to_string(width) + " x " +
                     std::to_string(height) + ")"};
    }
    return size;
}

Result<BitmapData> decodeImage(ByteView file) {
    if (const auto size = measureImage(file); !size) return Error{size.error()};
    if (jpeg::matches(file)) {
        if (!jpeg::complete(file)) return Error{"the JPEG is cut short"};
        return decodeWith(IMG_LoadJPG_RW, file);
    }
    // Drops chunks the picture does not need, and fails on a damaged or unfinished file. The bytes
    // must outlive the decoding, as the stream reads them in place.
    const Result<Bytes> essentials = png::essentials(file);
    if (!essentials) return Error{essentials.error()};
    return decodeWith(IMG_LoadPNG_RW, *essentials);
}

Bytes encodePng(const BitmapData& image) {
    if (image.rect().empty()) return {};
    // Each row is a filter byte and four bytes a pixel: 10 by 3 pixels take 41 x 3 = 123 bytes.
    // The `size_t` keeps the sum from overflowing an int.
    Bytes rows((1 + std::size_t{4} * image.width()) * image.height());
    std::uint8_t* out = rows.data();
    for (int y = 0; y < image.height(); ++y) {
        *out++ = 0;  // no filter
        for (const Pixel pixel : std::span(image.row(y), image.width())) {
            // PNG stores colours that are not premultiplied.
            const Argb color = unpremultiply(pixel);
            *out++ = redOf(color);
            *out++ = greenOf(color);
            *out++ = blueOf(color);
            *out++ = alphaOf(color);
        }
    }
    return png::write({image.width(), image.height()}, rows);
}

}  // namespace qb
