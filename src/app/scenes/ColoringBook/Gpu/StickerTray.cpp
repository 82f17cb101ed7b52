/*
 * Lines up small sticker pictures in equal cells and remembers the number of the last one pressed,
 * until forgetChoice clears it.
 */
#include "app/scenes/ColoringBook/Gpu/StickerTray.h"

#include <string>

#include "platform/display/Image.h"

namespace qb::gpubook {

namespace {

constexpr double kShownY = 15;
constexpr double kBandY = 15;
constexpr double kCell = 100;
constexpr double kSpacing = 10;

std::string pictureName(int number) {
    return "Sticker_Small_" + std::to_string(number);
}

}  // namespace

StickerTray::StickerTray(const AssetManager& assets) : Tray(kShownY) {
    for (int number = 1; assets.hasTexture(pictureName(number)); ++number) {
        const Texture picture = assets.getTexture(pictureName(number));
        // Sticker 3 stands at x = 2 * 100 + 3 * 10 = 230; if it is 80 high, it is centred in its
        // cell at y = 15 + 10 = 25.
        items_.push_back(place<Image>(
            {(number - 1) * kCell + kSpacing * number, kBandY + (kCell - picture.height()) / 2},
            picture));
    }
    centreAsRing();
}

bool StickerTray::press(Point onStage) {
    const auto index = itemAt(onStage);
    // A press that misses keeps the earlier choice.
    if (index) chosen_ = *index + 1;
    return index.has_value();
}

std::optional<int> StickerTray::pulledOutAt(Point onStage) const {
    return globalToLocal(onStage).y < 0 ? chosen_ : std::nullopt;
}

}  // namespace qb::gpubook
