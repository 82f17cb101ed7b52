/*
 * Supplies pixels from a live bitmap or from an image file; an empty `file_` marks the first kind.
 * A file is decoded on demand, and its pixels may be dropped and decoded again until `pixels` has
 * been called.
 */
#include "platform/display/TextureSource.h"

#include <atomic>
#include <utility>

#include "platform/base/Log.h"
#include "platform/raster/ImageCodec.h"

namespace qb {
namespace {

std::atomic<std::uint64_t> lastId = 0;

}  // namespace

// These pixels have no file to come back from, so they count as wanted from the start and
// `takePixels` never gives them up.
TextureSource::TextureSource(Ref<BitmapData> pixels, bool mipmaps)
    : id_(++lastId), pixels_(std::move(pixels)), pixelsWanted_(true), mipmaps_(mipmaps) {}

TextureSource::TextureSource(Bytes file, int width, int height, Ref<BitmapData> decoded,
                             bool mipmaps)
    : id_(++lastId),
      file_(std::move(file)),
      width_(width),
      height_(height),
      pixels_(std::move(decoded)),
      mipmaps_(mipmaps) {}

bool TextureSource::opaque() {
    if (file_.empty()) return !pixels_->transparent();
    if (!fileIsOpaque_) {
        decode();
        // Remembered, so the answer outlasts the pixels.
        fileIsOpaque_ = !pixels_->transparent();
    }
    return *fileIsOpaque_;
}

const Ref<BitmapData>& TextureSource::pixels() {
    decode();
    pixelsWanted_ = true;
    return pixels_;
}

Ref<BitmapData> TextureSource::takePixels() {
    decode();
    return pixelsWanted_ ? pixels_ : std::exchange(pixels_, nullptr);
}

void TextureSource::decode() {
    if (pixels_) return;
    if (auto decoded = decodeImage(file_)) {
        pixels_ = make<BitmapData>(std::move(*decoded));
    } else {
        logError("Cannot decode a picture: " + decoded.error());
        // A blank picture of the stated size keeps `pixels_` from being null.
        pixels_ = make<BitmapData>(width_, height_);
    }
}

}  // namespace qb
