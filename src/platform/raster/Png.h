#pragma once

#include "platform/raster/ImageCodec.h"

/// The PNG container, for the image codec.
namespace qb::png {

bool matches(ByteView file);
Result<ImageSize> size(ByteView file);

/// The file with only the chunks that make its pixels, each checked to be whole. The decoder
/// complains of damage, and of odd metadata, on the standard error stream, so it is shown neither.
Result<Bytes> essentials(ByteView file);

/// `rows` is 8-bit RGBA with a filter byte before each row.
Bytes write(ImageSize size, ByteView rows);

}  // namespace qb::png
