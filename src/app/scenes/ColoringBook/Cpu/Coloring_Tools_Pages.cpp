/*
 * Shows a scrolling row of page thumbnails and lays a highlighted picture over the chosen one. A
 * press only notes where the finger went down; the release compares that with where it ended and
 * either chooses a page or does nothing. The index of a thumbnail is its page number less one.
 */
#include "app/scenes/ColoringBook/Cpu/Coloring_Tools_Pages.h"

#include <cmath>
#include <string>

namespace qb::cpubook {
namespace {

constexpr int kScrollingTravel = 100;

std::string thumbnailName(std::size_t page, const char* look) {
    return "CB_P" + std::to_string(page) + "_SF_" + look;
}

}  // namespace

Coloring_Tools_Pages::Coloring_Tools_Pages(const SheetManager& Core_Assets)
    : ScrollingStrip(Core_Assets) {
    std::vector<Ref<Bitmap>> thumbnails;
    // Page 1 is fetched unasked, then the row grows until a number has no "Static" picture. A gap
    // in the numbering ends the row there.
    do {
        const std::size_t page = thumbnails.size() + 1;
        thumbnails.push_back(Core_Assets.Get_Image(thumbnailName(page, "Static")));
        pOverlays.push_back(Core_Assets.Get_Image(thumbnailName(page, "Selected")));
    } while (Core_Assets.Image_Exists(thumbnailName(thumbnails.size() + 1, "Static")));

    const int count = static_cast<int>(thumbnails.size());
    Section_Width = thumbnails.front()->bitmapData()->width();
    const int height = Section_Width + 10;
    makeStrip(count * (Section_Width + Offset) + 90, height);
    for (int index = 0; index < count; ++index) {
        Bitmap& thumbnail = *thumbnails[index];
        addItem(thumbnail, {centreOf(index) - thumbnail.width() / 2,
                            std::floor(height / 2.0) - thumbnail.height() / 2});
    }
    Update_Bar();
}

double Coloring_Tools_Pages::centreOf(int index) const {
    // With thumbnails 200 wide the first centre is at 140, and the next ones follow at steps of
    // 200 + Offset.
    return index * (Section_Width + Offset) + Section_Width - 60;
}

std::optional<int> Coloring_Tools_Pages::Click_Bar(Point position) {
    const auto hit = itemAt(position);
    if (hit) First_X = windowX(position);
    return hit;
}

std::optional<int> Coloring_Tools_Pages::Up_Bar(Point position) {
    const auto hit = itemAt(position);
    // Pressed at 300, a release at 399 still chooses and one at 400 does not. Only the two ends
    // count, not the path between them.
    if (!hit || std::abs(windowX(position) - First_X) >= kScrollingTravel) return {};
    // The old overlay has to go while CurrentSelectedItem still names it.
    pOverlays[CurrentSelectedItem]->removeFromParent();
    CurrentSelectedItem = *hit;
    Update_Bar();
    return hit;
}

void Coloring_Tools_Pages::Update_Bar() {
    if (!Get_Active()) return;
    const auto chosen = Selections_Bar_Holder->addChild(pOverlays[CurrentSelectedItem]);
    chosen->x = centreOf(CurrentSelectedItem) - chosen->width() / 2;
    chosen->y = (windowHeight() - chosen->height()) / 2;
}

}  // namespace qb::cpubook
