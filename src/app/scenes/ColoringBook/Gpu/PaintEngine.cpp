/*
 * Paints by adding masked stamps, or one masked quad, to a holder sprite and baking that holder
 * into the canvas. A touch goes through begin, which picks the region and sets the mask, then
 * through strokeTo for each move or Full_Swatch for a fill, and ends in finish. Points are turned
 * into page units on entry, and segmentStart_ carries the trail from one move to the next.
 */
#include "app/scenes/ColoringBook/Gpu/PaintEngine.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/scenes/ColoringBook/Gpu/Controls.h"
#include "app/scenes/ColoringBook/SavedPage.h"
#include "platform/display/Quad.h"

namespace qb::gpubook {

namespace {

constexpr int kStampSpacing = 10;

// Stamps that all lay the same way up would repeat their grain along the stroke as a ripple.
constexpr double kGoldenAngle = 2.399963;

std::string stampName(std::size_t number) {
    return "CB_Swatch_" + std::to_string(number);
}

}  // namespace

PaintEngine::PaintEngine(Canvas& canvas, const AssetManager& assets, const DrawingChoices& choices)
    : canvas_(canvas), choices_(choices) {
    for (std::size_t number = 1; assets.hasTexture(stampName(number)); ++number) {
        Swatches_Textures.push_back(assets.getTexture(stampName(number)));
    }
}

void PaintEngine::Create_Layer_Buttons(const PageArt& art) {
    Dispose_Layer_Buttons();
    for (const auto& [picture, offset] : art.regions) {
        regions_.push_back({make<ButtonAlpha>(picture), offset});
    }
}

bool PaintEngine::begin(Point onStage) {
    segmentStart_ = canvas_.globalToLocal(onStage);
    const auto region = std::ranges::find_if(regions_, [this](const Region& candidate) {
        // Subtracting the offset turns the page point into the region picture's own coordinates.
        return candidate.button->covers(segmentStart_ - candidate.offset);
    });
    if (region == regions_.end()) return false;

    stampsInStroke_ = 0;
    Create_Pixel_Mask(*region);
    canvas_.paintLayer().addChild(holder_);
    return true;
}

void PaintEngine::Create_Pixel_Mask(const Region& region) {
    const auto mask = make<Image>(region.button->upState());
    mask->smoothing = false;
    holder_->setMask(mask);
    holder_->moveTo(region.offset);
}

void PaintEngine::strokeTo(Point onStage) {
    // The snapshot comes before the first stamp is laid, and the exchange disarms it so that later
    // moves of the stroke take no other.
    if (std::exchange(Undo_Ready, false)) canvas_.Add_Undo();
    // The move that bakes lays no stamps. It leaves segmentStart_ alone, so the next segment still
    // starts there and the trail has no gap.
    if (holderIsFull()) {
        ParseCanvasUnit();
    } else {
        Draw_Swatch(canvas_.globalToLocal(onStage));
    }
}

void PaintEngine::Full_Swatch() {
    // The quad has the size of a whole page; the mask set in begin cuts it down to the region.
    holder_->add<Quad>(SavedPage::kWidth, SavedPage::kHeight, choices_.paint());
}

void PaintEngine::finish() {
    // The bake needs the holder still masked and in the paint layer. It also puts the holder back
    // there, so the removal has to follow it.
    if (holder_->numChildren() > 0) ParseCanvasUnit();
    holder_->removeFromParent();
    holder_->setMask(nullptr);
    Undo_Ready = false;
}

// The end of a segment is stamped by the next one.
void PaintEngine::Draw_Swatch(Point to) {
    // A segment 35 units long gets 3 + 1 = 4 stamps, 8.75 apart. One of no length still gets a
    // stamp, and the division below never has a zero divisor.
    const int stamps = Get_Distance_Points(to, segmentStart_) / kStampSpacing + 1;
    const Point step = (to - segmentStart_) / stamps;
    for (int i = 0; i < stamps; ++i) {
        // Stamps are children of the holder, which stands at the region's offset, so that offset
        // is taken off again.
        const Point centre = segmentStart_ + step * i - holder_->position();
        Grab_Swatch({std::trunc(centre.x), std::trunc(centre.y)});
    }
    if (!holderIsFull()) segmentStart_ = to;
}

void PaintEngine::Grab_Swatch(Point centre) {
    const auto tool = static_cast<std::size_t>(choices_.tool);
    // A tool without a stamp texture lays nothing.
    if (tool >= Swatches_Textures.size()) return;
    const auto stamp = addCentred(*holder_, Swatches_Textures[tool]);
    stamp->moveTo(centre);
    stamp->setScale(choices_.size);
    // The count restarts in begin and not at a bake, so the turning runs on through a long stroke.
    stamp->rotation = kGoldenAngle * stampsInStroke_++;
    stamp->color = choices_.paint();
    stamp->alpha = choices_.alpha();
}

void PaintEngine::ParseCanvasUnit() {
    canvas_.CanvasRender();
    holder_->removeChildren();
    canvas_.paintLayer().addChild(holder_);
}

}  // namespace qb::gpubook
