#pragma once

#include "bake/base/Files.h"
#include "bake/picture/Image.h"

namespace bake {

/// Writes a PNG or a JPEG, as the file's name says. A JPEG is laid on white.
void writeImage(const fs::path& file, const Image& image);

Image readPng(const fs::path& file);

}  // namespace bake
