/*
 * Turns the place of a knob on a track into the stamp size held in the shared choices.
 * Update_Scaler_Bar moves the knob within its travel and derives the size from it, and the preview
 * picture follows with the same scale. The preview has to be shown anew after a change of tool,
 * because its texture is picked at that moment.
 */
#include "app/scenes/ColoringBook/Gpu/SizeScaler.h"

#include <algorithm>
#include <string>

#include "app/scenes/ColoringBook/Gpu/Controls.h"

namespace qb::gpubook {

namespace {

constexpr double kScale = 0.8;
constexpr Point kTrackAt{370, 100};
constexpr double kTravel = 600;
constexpr double kSmallestSize = 0.5;
constexpr int kStampingTools = 4;

}  // namespace

SizeScaler::SizeScaler(const AssetManager& assets, DrawingChoices& choices)
    : choices_(choices),
      track_(place<Image>(kTrackAt, assets.getTexture("Scaler_Bar"))),
      knob_(place<Image>({track_->bounds().centre().x, kTrackAt.y},
                         assets.getTexture("Scaler_Scroller_Button"))),
      preview_(add<Image>()) {
    // With the pivot in the middle, the knob's x is its centre.
    knob_->pivotX = knob_->width() / 2;
    for (int tool = 1; tool <= kStampingTools; ++tool) {
        previews_.push_back(
            assets.getTexture("Scaler_Scroller_Preview_Box_" + std::to_string(tool)));
    }
    setScale(kScale);
    visible = preview_->visible = false;
}

bool SizeScaler::Click_Scaler_Bar(Point onStage) const {
    return visible && Check_Collision(onStage, knob_);
}

void SizeScaler::Update_Scaler_Bar(double dx) {
    const double left = std::trunc(track_->bounds().centre().x - kTravel / 2);
    knob_->x = std::clamp(knob_->x + dx, left, left + kTravel);
    // Sizes run from 0.5 at the left end to 1.5 at the right; 300 along the travel gives 300 / 600
    // + 0.5 = 1.
    choices_.size = std::trunc(knob_->x - left) / kTravel + kSmallestSize;
    placePreview();
}

void SizeScaler::Show_Scaler_Preview_Bar() {
    // There are pictures just for tool values 0 to 3, and at() throws for a higher one.
    preview_->texture = previews_.at(static_cast<int>(choices_.tool));
    preview_->visible = true;
    placePreview();
}

void SizeScaler::placePreview() {
    // The scale is set first because the width and height below depend on it.
    preview_->setScale(choices_.size);
    preview_->moveTo(knob_->position() - Point{preview_->width() / 2, preview_->height()});
}

}  // namespace qb::gpubook
