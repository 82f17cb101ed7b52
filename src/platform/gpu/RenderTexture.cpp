/*
 * Draws display objects into a bitmap-backed texture by way of a temporary draw list. draw() and
 * replace() differ only in the background they hand to the renderer: none keeps the old picture,
 * while a blank one wipes it to transparent or white.
 */
#include "platform/gpu/RenderTexture.h"

#include "platform/gpu/Renderer.h"

namespace qb {
namespace {

Argb blank(bool transparent) {
    return transparent ? 0 : opaque(kWhite);
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, bool transparent)
    : texture_(Texture::fromBitmapData(
          make<BitmapData>(width, height, transparent, blank(transparent)))) {}

void RenderTexture::draw(Borrowed<DisplayObject> object, const Matrix& matrix) {
    render(*object, matrix, false);
}

void RenderTexture::replace(Borrowed<DisplayObject> object, const Matrix& matrix) {
    render(*object, matrix, true);
}

void RenderTexture::render(DisplayObject& object, const Matrix& matrix, bool cleared) {
    // Must come first: below, texture_.source() is dereferenced.
    if (texture_.empty()) return;
    DrawList list;
    list.reset(texture_.width(), texture_.height());
    list.add(object, matrix);
    renderer().drawInto(*texture_.source(), list,
                        cleared ? std::optional(blank(pixels().transparent())) : std::nullopt);
}

}  // namespace qb
