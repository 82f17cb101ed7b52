/*
 * Flattens whatever is put on Canvas_Draw into one of two render textures, so that after each bake
 * the layer holds a single image however much was painted. Lines and stickers have layers of their
 * own and are not baked, but GetStageBitmap() captures them with the paint. Undo is one copy of
 * the paint in plain memory.
 */
#include "app/scenes/ColoringBook/Gpu/Canvas.h"

#include <algorithm>
#include <utility>

#include "app/scenes/ColoringBook/SavedPage.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

namespace qb::gpubook {

namespace {

constexpr double kWidth = SavedPage::kWidth;
constexpr double kHeight = SavedPage::kHeight;
constexpr double kZoom = 2;

RenderTexture pageBuffer() {
    return {SavedPage::kWidth, SavedPage::kHeight, false};
}

// Without smoothing, paint that is baked again and again is not blurred.
Ref<Image> exactImage(const Texture& texture) {
    auto image = make<Image>(texture);
    image->smoothing = false;
    return image;
}

}  // namespace

Canvas::Canvas()
    : Canvas_Draw(add<Sprite>()),
      Canvas_Frame(add<Sprite>()),
      Sticker_Frame(add<Sprite>()),
      buffers_{pageBuffer(), pageBuffer()} {}

void Canvas::Create_Master_Canvas(const PageArt& art, Ref<BitmapData> savedPaint) {
    setZoomed(false);
    if (art.lines) Canvas_Frame->place<Image>(art.lines->offset, art.lines->picture);
    bakeOver(exactImage(Texture::fromBitmapData(std::move(savedPaint))));
}

void Canvas::Clear_Master_Canvases() {
    Canvas_Draw->removeChildren();
    Canvas_Frame->removeChildren();
    undo_.reset();
}

void Canvas::CanvasRender() {
    // The layer still shows the current buffer, and a texture can't be read while it is drawn
    // into, so the other buffer is the target. The old children may go only after they have been
    // drawn.
    shown_ = 1 - shown_;
    buffers_[shown_].replace(Canvas_Draw);
    Canvas_Draw->removeChildren();
    Canvas_Draw->addChild(exactImage(buffers_[shown_].texture()));
    ++revision_;
}

void Canvas::bakeOver(Ref<DisplayObject> picture) {
    Canvas_Draw->addChild(std::move(picture));
    CanvasRender();
}

BitmapData Canvas::GetStageBitmap() {
    RenderTexture capture = pageBuffer();
    capture.replace(this);
    return capture.pixels();
}

void Canvas::erase() {
    bakeOver(make<Quad>(kWidth, kHeight, kWhite));
}

void Canvas::Add_Undo() {
    // There is one level of undo: a second call overwrites the first copy.
    if (!undo_) undo_ = make<BitmapData>();
    *undo_ = bakedPaint();
}

void Canvas::Do_Undo() {
    // The exchange empties undo_, so a second undo in a row does nothing.
    if (undo_) bakeOver(exactImage(Texture::fromBitmapData(std::exchange(undo_, nullptr))));
}

void Canvas::setZoomed(bool zoomed) {
    setScale(zoomed ? kZoom : 1);
    moveTo({});
}

void Canvas::pan(Point by) {
    // At a zoom of 2 the page is 2 * kWidth wide, so offsets from -kWidth to 0 keep a view of
    // kWidth covered. Another kZoom would need other limits.
    moveTo({std::clamp(x + by.x, -kWidth, 0.0), std::clamp(y + by.y, -kHeight, 0.0)});
}

}  // namespace qb::gpubook
