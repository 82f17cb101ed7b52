#pragma once

#include <memory>

#include "platform/display/Texture.h"

namespace qb {

/// Sets small pictures of text side by side on shared sheets, so that a page of words is drawn in
/// one call. A full sheet is not reused: it goes with the last of its textures.
class TextSheet {
public:
    /// A large picture gets a texture of its own.
    Texture add(BitmapData picture);

private:
    std::weak_ptr<TextureSource> sheet_;
    IntPoint next_;
    int rowHeight_ = 0;
};

}  // namespace qb
