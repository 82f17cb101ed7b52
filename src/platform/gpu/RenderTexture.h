#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace qb {

/// A texture that display objects are drawn into by the GPU. It survives a lost context.
/// What is drawn must not itself show this texture.
class RenderTexture {
public:
    /// One that is not `transparent` is cheaper to show; it starts white.
    RenderTexture(int width, int height, bool transparent = true);

    const Texture& texture() const { return texture_; }
    const BitmapData& pixels() const { return *texture_.source()->pixels(); }

    /// Draws over what is there. `matrix` takes the place of the object's own transform.
    void draw(Borrowed<DisplayObject> object, const Matrix& matrix = {});

    /// The same, on a cleared texture.
    void replace(Borrowed<DisplayObject> object, const Matrix& matrix = {});

private:
    void render(DisplayObject& object, const Matrix& matrix, bool cleared);

    Texture texture_;
};

}  // namespace qb
