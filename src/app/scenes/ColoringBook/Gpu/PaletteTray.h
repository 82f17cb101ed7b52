#pragma once

#include "app/scenes/ColoringBook/Gpu/DrawingChoices.h"
#include "app/scenes/ColoringBook/Gpu/Tray.h"
#include "platform/assets/AssetManager.h"

namespace qb::gpubook {

/// A ring of one tool in every colour. A stamping tool's ring turns beneath the eraser and raises
/// what is chosen; the bucket's has no eraser, and frames it.
class PaletteTray : public Tray {
public:
    PaletteTray(const AssetManager& assets, Tool tool, DrawingChoices& choices);

    bool press(Point onStage) override;
    void Center_HUD_Scrolling(double dx) override;

private:
    void Arrange_Palette_Selection();

    DrawingChoices& choices_;
    bool offersEraser_;
    Ref<DisplayObject> icon_;  // the eraser, or the bucket's frame
};

}  // namespace qb::gpubook
