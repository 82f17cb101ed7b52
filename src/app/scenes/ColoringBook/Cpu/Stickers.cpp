/*
 * Keeps the stickers in a list by age, while their pictures move between two parents: the sticker
 * layer, and the scene holder for the one in hand. Creating or clicking a sticker leads to hold(),
 * Update_Sticker() moves it, and Drop_Sticker() or putDown() ends the hold. A held sticker stays
 * in the list, so it still counts towards the limit and is still saved.
 */
#include "app/scenes/ColoringBook/Cpu/Stickers.h"

#include <algorithm>

#include "app/scenes/ColoringBook/ColoringAssets.h"
#include "app/scenes/ColoringBook/Cpu/Controls.h"

namespace qb::cpubook {
namespace {

constexpr std::size_t kMostStickers = 6;

}  // namespace

Stickers::Stickers(const SheetManager& Sticker_Assets, Sprite& sceneHolder, Sprite& stickerLayer,
                   Bitmap& trash)
    : sheet_(Sticker_Assets), sceneHolder_(sceneHolder), layer_(stickerLayer), trash_(trash) {}

Ref<Bitmap> Stickers::create(int number, Point topLeft) {
    const std::string name = bigStickerName(number);
    if (stickers_.size() == kMostStickers || !sheet_.Image_Exists(name)) return nullptr;
    stickers_.push_back({layer_.addChild(sheet_.Get_Image(name, topLeft)), number});
    return stickers_.back().picture;
}

void Stickers::Create_Sticker(int number, Point finger) {
    // The picture is made with its corner at the finger but gripped at its centre, so the first
    // Update_Sticker() centres it. A picture of 100 by 80 has the grip (50, 40), and a finger at
    // (300, 200) then puts its corner at (250, 160).
    if (const auto picture = create(number, sceneHolder_.globalToLocal(finger))) {
        hold(picture, picture->localBounds().centre());
    }
}

void Stickers::Create_Premade_Sticker(int number, Point topLeft) {
    if (create(number, topLeft)) return;
    // Sticker 1 stands for the whole sheet: without its picture, any number is kept. Otherwise a
    // number that has a picture failed only because the page is full, and is kept too, while a
    // number without one is dropped.
    const bool sheetLost = !sheet_.Image_Exists(bigStickerName(1));
    if (sheetLost || sheet_.Image_Exists(bigStickerName(number))) {
        unseen_.push_back({number, topLeft});
    }
}

bool Stickers::Click_Sticker(Point finger) {
    const auto hit = std::ranges::find_if(stickers_, [finger](const Sticker& sticker) {
        // A transparent pixel is no hit, so the finger reaches through it to another sticker.
        return alphaOf(pixelUnder(finger, *sticker.picture)) > 0;
    });
    if (hit == stickers_.end()) return false;
    hold(hit->picture, hit->picture->globalToLocal(finger));
    return true;
}

void Stickers::hold(Ref<Bitmap> picture, Point grip) {
    held_ = sceneHolder_.addChild(std::move(picture));
    grip_ = grip;
    trash_.visible = true;
}

void Stickers::Update_Sticker(Point finger) {
    if (held_) held_->moveTo(sceneHolder_.globalToLocal(finger) - grip_);
}

void Stickers::Drop_Sticker(Point finger) {
    if (Click_Object(finger, trash_)) {
        // The entry is found by its picture, so it has to go while held_ still refers to that.
        std::erase_if(stickers_, [this](const Sticker& one) { return one.picture == held_; });
        Dispose_Image(held_);
    }
    putDown();
}

void Stickers::putDown() {
    if (held_) layer_.addChild(std::exchange(held_, nullptr));
    trash_.visible = false;
}

void Stickers::Disposing_Stickers() {
    // Puts a held picture back on the layer first, or it would stay behind in the scene holder.
    putDown();
    layer_.removeChildren();
    stickers_.clear();
    unseen_.clear();
}

std::vector<SavedSticker> Stickers::list() const {
    std::vector<SavedSticker> all;
    for (const auto& [picture, number] : stickers_) all.push_back({number, picture->position()});
    all.insert(all.end(), unseen_.begin(), unseen_.end());
    return all;
}

}  // namespace qb::cpubook
