#pragma once

#include "platform/raster/ImageCodec.h"

/// The JPEG container, for the image codec.
namespace qb::jpeg {

bool matches(ByteView file);
Result<ImageSize> size(ByteView file);

/// Whether the file reaches its end marker. The decoder would fill what is missing with grey.
bool complete(ByteView file);

}  // namespace qb::jpeg
