#pragma once

#include "app/scenes/ColoringBook/Gpu/DrawingChoices.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace qb::gpubook {

/// The knob that sets the size of the stamps, with a preview while it is held.
class SizeScaler : public Sprite {
public:
    SizeScaler(const AssetManager& assets, DrawingChoices& choices);

    void Show_Scaler_Bar() { visible = true; }
    void Hide_Scaler_Bar() { visible = false; }

    /// True when the knob is shown and under the point.
    bool Click_Scaler_Bar(Point onStage) const;
    void Update_Scaler_Bar(double dx);

    void Show_Scaler_Preview_Bar();
    void Hide_Scaler_Preview_Bar() { preview_->visible = false; }

private:
    void placePreview();

    DrawingChoices& choices_;
    Ref<Image> track_;
    Ref<Image> knob_;
    Ref<Image> preview_;
    std::vector<Texture> previews_;
};

}  // namespace qb::gpubook
