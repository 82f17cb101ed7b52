/*
 * Keeps the page's stickers as images paired with their numbers, and converts them to and from the
 * saved list. A picked or new sticker moves into a separate layer on the scene root, where it is
 * dragged and scaled until Drop_Stickers returns it to the canvas or discards it. Moving, scaling
 * and dropping all use held_, so a successful Click_Stickers or a Create_Sticker must come first.
 */
#include "app/scenes/ColoringBook/Gpu/Stickers.h"

#include <algorithm>

#include "app/scenes/ColoringBook/ColoringAssets.h"
#include "app/scenes/ColoringBook/Gpu/Controls.h"

namespace qb::gpubook {

namespace {

constexpr int kNarrowestPinch = 64;
constexpr int kWidestPinch = 200;
constexpr double kSmallestScale = 0.5;
constexpr double kPinchPerScale = 90;

}  // namespace

Stickers::Stickers(Sprite& sceneRoot, Canvas& canvas, const AssetManager& assets)
    : sceneRoot_(sceneRoot), canvas_(canvas), assets_(assets) {}

Ref<Image> Stickers::create(int number) {
    auto image = addCentred(canvas_.stickerLayer(), assets_.getTexture(bigStickerName(number)));
    Sticker_UNIT.push_back({image, number});
    return image;
}

void Stickers::Process_Stickers(const std::vector<SavedSticker>& saved) {
    // The first picture stands for the whole sheet: without it the saved list is kept as it is,
    // and list() hands it back.
    if (!assets_.hasTexture(bigStickerName(1))) {
        unseen_ = saved;
        return;
    }
    for (const SavedSticker& one : saved) {
        if (assets_.hasTexture(bigStickerName(one.number))) Create_Premade_Sticker(one);
    }
}

void Stickers::Create_Premade_Sticker(const SavedSticker& saved) {
    const auto image = create(saved.number);
    image->moveTo(saved.position);
    image->setScale(saved.scale);
}

void Stickers::Create_Sticker(int number, Point onStage) {
    hold(create(number));
    Update_Stickers(onStage);
}

bool Stickers::Click_Stickers(Point onStage) {
    const auto hit = std::ranges::find_if(Sticker_UNIT, [onStage](const Sticker& sticker) {
        return Check_Collision(onStage, sticker.image);
    });
    if (hit == Sticker_UNIT.end()) return false;
    hold(hit->image);
    return true;
}

void Stickers::hold(const Ref<Image>& image) {
    // Copying the canvas's place and zoom lets the image keep its page coordinates and still
    // appear at the same spot on the screen.
    heldLayer_->moveTo(canvas_.position());
    heldLayer_->setScale(canvas_.scaleX);
    held_ = sceneRoot_.addChild(heldLayer_)->addChild(image);
}

void Stickers::Update_Stickers(Point onStage) {
    held_->moveTo(canvas_.globalToLocal(onStage));
}

void Stickers::Scale_Sticker(Point firstOnStage, Point secondOnStage) {
    // Measured in page units, so the same spread of the fingers gives a smaller sticker on a page
    // that is zoomed in.
    const int apart = Get_Distance_Points(canvas_.globalToLocal(firstOnStage),
                                          canvas_.globalToLocal(secondOnStage));
    const int opened = std::clamp(apart, kNarrowestPinch, kWidestPinch) - kNarrowestPinch;
    // Fingers 109 apart give 0.5 + 45 / 90 = 1. The limits of 64 and 200 give 0.5 and about 2.01.
    held_->setScale(kSmallestScale + opened / kPinchPerScale);
}

void Stickers::Drop_Stickers(bool intoTrash) {
    if (intoTrash) {
        held_->removeFromParent();
        // The entry is found by comparing with held_, so this must run before held_ is reset.
        std::erase_if(Sticker_UNIT, [this](const Sticker& one) { return one.image == held_; });
    } else {
        canvas_.stickerLayer().addChild(held_);
    }
    held_.reset();
    heldLayer_->removeFromParent();
}

void Stickers::Destroy_Stickers() {
    canvas_.stickerLayer().removeChildren();
    Sticker_UNIT.clear();
    unseen_.clear();
}

std::vector<SavedSticker> Stickers::list() const {
    // Unseen stickers come first, followed by the ones on the page.
    std::vector<SavedSticker> all = unseen_;
    for (const auto& [image, number] : Sticker_UNIT) {
        all.push_back({number, image->position(), image->scaleX});
    }
    return all;
}

}  // namespace qb::gpubook
