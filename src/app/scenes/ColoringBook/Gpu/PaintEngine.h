#pragma once

#include <vector>

#include "app/scenes/ColoringBook/Gpu/Canvas.h"
#include "app/scenes/ColoringBook/Gpu/DrawingChoices.h"
#include "app/utils/ButtonAlpha.h"

namespace qb::gpubook {

/// Turns a finger into paint that stays in the region where the finger came down. A stroke is a
/// trail of stamps behind the region's mask, baked into the canvas before it grows long.
class PaintEngine {
public:
    /// A stroke holding this many stamps is baked by the next move.
    static constexpr int MAXDrawSwatches = 150;

    /// `assets` holds the stamp pictures.
    PaintEngine(Canvas& canvas, const AssetManager& assets, const DrawingChoices& choices);

    void Create_Layer_Buttons(const PageArt& art);
    void Dispose_Layer_Buttons() { regions_.clear(); }

    /// Starts a stroke or a fill in the first region under the point; false when there is none.
    bool begin(Point onStage);

    /// Has the stroke take the undo snapshot at its first move, so that a tap takes none.
    void armUndo() { Undo_Ready = true; }

    void strokeTo(Point onStage);

    /// Fills the whole region.
    void Full_Swatch();

    /// Bakes what has been painted since `begin`.
    void finish();

private:
    struct Region {
        Ref<ButtonAlpha> button;
        Point offset;
    };

    void Create_Pixel_Mask(const Region& region);
    void Draw_Swatch(Point to);
    void Grab_Swatch(Point centre);
    void ParseCanvasUnit();
    bool holderIsFull() const { return holder_->numChildren() >= MAXDrawSwatches; }

    Canvas& canvas_;
    const DrawingChoices& choices_;
    std::vector<Texture> Swatches_Textures;
    std::vector<Region> regions_;

    Ref<Sprite> holder_ = make<Sprite>();  // the stamps or the fill, masked by their region
    Point segmentStart_;                   // in page units
    int stampsInStroke_ = 0;
    bool Undo_Ready = false;
};

}  // namespace qb::gpubook
