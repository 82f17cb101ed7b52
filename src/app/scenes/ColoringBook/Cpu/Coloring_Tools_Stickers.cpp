/*
 * Lays out a scrolling row of small stickers, and tells a sideways scroll from an upward pull by
 * comparing the finger with the point where it went down.
 */
#include "app/scenes/ColoringBook/Cpu/Coloring_Tools_Stickers.h"

#include <algorithm>
#include <string>

namespace qb::cpubook {
namespace {

constexpr int kLeftMargin = 20;
constexpr int kRightSlack = 40;
constexpr int kScrollingTravel = 100;

std::string smallStickerName(std::size_t number) {
    return "Sticker_Small_" + std::to_string(number);
}

}  // namespace

Coloring_Tools_Stickers::Coloring_Tools_Stickers(const SheetManager& Core_Assets)
    : ScrollingStrip(Core_Assets) {
    std::vector<Ref<Bitmap>> stickers;
    // This sum and Draw_Loc below must advance alike. Stickers 80 and 60 wide start at 20 and 100
    // + Offset, and the strip is 160 + 2 * Offset wide.
    int width = kLeftMargin;
    int tallest = 0;
    do {
        stickers.push_back(Core_Assets.Get_Image(smallStickerName(stickers.size() + 1)));
        width += stickers.back()->bitmapData()->width() + Offset;
        tallest = std::max(tallest, stickers.back()->bitmapData()->height());
    } while (Core_Assets.Image_Exists(smallStickerName(stickers.size() + 1)));

    const int height = tallest + 10;
    makeStrip(width, height);
    double Draw_Loc = kLeftMargin;
    for (const auto& sticker : stickers) {
        // If the tallest is 90, the strip is 100 high and a sticker 60 high sits 20 from its top.
        addItem(*sticker, {Draw_Loc, (height - sticker->height()) / 2});
        Draw_Loc += sticker->width() + Offset;
    }
}

std::optional<int> Coloring_Tools_Stickers::Click_Bar(Point position) {
    const auto hit = itemAt(position);
    if (hit) {
        First_Position = globalToLocal(position);
        CurrentSelectedItem = *hit;
    }
    return hit;
}

bool Coloring_Tools_Stickers::Move_Bar(int force, Point position) {
    if (!Get_Active()) return false;
    scroll(force, kRightSlack);
    const Point finger = globalToLocal(position);
    // The finger must be above the top of this bar and less than 100 to the side of where it
    // pressed, so a long sideways drag that drifts upwards goes on scrolling.
    return finger.y < 0 && std::abs(finger.x - First_Position.x) < kScrollingTravel;
}

}  // namespace qb::cpubook
