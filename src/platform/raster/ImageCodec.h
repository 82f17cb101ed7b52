#pragma once

#include "platform/base/Bytes.h"
#include "platform/base/Result.h"
#include "platform/raster/BitmapData.h"

namespace qb {

struct ImageSize {
    int width = 0;
    int height = 0;

    bool operator==(const ImageSize&) const = default;
};

/// Reads only the header of a PNG or JPEG. Any other format is an error, as is a picture of more
/// than 8192 pixels a side or 32 megapixels.
Result<ImageSize> measureImage(ByteView file);

/// Safe on any thread, and logs nothing. A picture with no see-through pixel comes back opaque.
/// A file that is cut short is an error, as is whatever `measureImage` refuses.
Result<BitmapData> decodeImage(ByteView file);

/// An 8-bit RGBA PNG. An empty buffer, which the format cannot hold, gives no bytes.
Bytes encodePng(const BitmapData& image);

}  // namespace qb
