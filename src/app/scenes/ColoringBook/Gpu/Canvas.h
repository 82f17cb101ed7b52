#pragma once

#include <array>
#include <cstdint>

#include "app/scenes/ColoringBook/Gpu/PageArt.h"
#include "platform/display/Sprite.h"
#include "platform/gpu/RenderTexture.h"

namespace qb::gpubook {

/// The page on screen: paint, line art and stickers, with the undo step and the zoom.
class Canvas : public Sprite {
public:
    Canvas();

    /// Starts a page from its saved paint, unzoomed.
    void Create_Master_Canvas(const PageArt& art, Ref<BitmapData> savedPaint);

    /// Lets go of the page and of its undo step.
    void Clear_Master_Canvases();

    /// At rest it holds only the baked paint. What is laid on that goes in with the next bake.
    Sprite& paintLayer() const { return *Canvas_Draw; }
    Sprite& stickerLayer() const { return *Sticker_Frame; }

    /// Bakes the paint layer into one picture, which becomes its only child.
    void CanvasRender();

    /// The paint as last baked, and a number that changes whenever it does.
    const BitmapData& bakedPaint() const { return buffers_[shown_].pixels(); }
    std::uint64_t revision() const { return revision_; }

    /// Paint, line art and placed stickers, whatever the zoom.
    BitmapData GetStageBitmap();

    /// Whitens the paint, and leaves the undo step as it is.
    void erase();

    void Add_Undo();
    void Do_Undo();

    bool zoomed() const { return scaleX != 1; }
    void setZoomed(bool zoomed);
    void pan(Point by);

private:
    void bakeOver(Ref<DisplayObject> picture);

    Ref<Sprite> Canvas_Draw;
    Ref<Sprite> Canvas_Frame;
    Ref<Sprite> Sticker_Frame;

    // The shown buffer can't also be the render target, so the two alternate.
    std::array<RenderTexture, 2> buffers_;
    int shown_ = 0;
    std::uint64_t revision_ = 0;

    Ref<BitmapData> undo_;
};

}  // namespace qb::gpubook
