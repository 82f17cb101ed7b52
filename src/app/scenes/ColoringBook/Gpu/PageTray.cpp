/*
 * Builds a row of page thumbnails from textures numbered from 1 and slides the row as one. The
 * constructor lays a selected picture over each static one, and Show_Page_Selected later leaves
 * visible just the mark of the open page. A scroll works out where the first thumbnail should
 * stand, and lineUpFrom places the others after it.
 */
#include "app/scenes/ColoringBook/Gpu/PageTray.h"

#include <string>

#include "platform/display/Image.h"

namespace qb::gpubook {

namespace {

constexpr double kShownY = 10;
constexpr double kThumbnailY = 15;
constexpr double kSpacing = 10;
constexpr double kRightStop = 800;
constexpr double kSnapDistance = 20;

std::string pictureName(int page, const char* state) {
    return "CB_P" + std::to_string(page) + "_SF_" + state;
}

}  // namespace

PageTray::PageTray(const AssetManager& assets) : Tray(kShownY) {
    // The first number without a Selected picture ends the row, so a gap in the numbering would
    // leave out the pages after it.
    for (int page = 1; assets.hasTexture(pictureName(page, "Selected")); ++page) {
        const auto thumbnail = place<Sprite>({0, kThumbnailY});
        thumbnail->add<Image>(assets.getTexture(pictureName(page, "Static")));
        marks_.push_back(thumbnail->add<Image>(assets.getTexture(pictureName(page, "Selected"))));
        items_.push_back(thumbnail);
    }
    lineUpFrom(kSpacing);
    measure();
}

void PageTray::Show_Page_Selected(int openPage) {
    for (int page = 1; const auto& mark : marks_) mark->visible = page++ == openPage;
}

void PageTray::Center_HUD_Scrolling(double dx) {
    if (items_.empty()) return;
    // With a span of 1300 the left stop is -500: a leftward drag that would put the first
    // thumbnail at -485 lands on -500, and a rightward one goes no further than 10.
    const double firstX = items_.front()->x + dx;
    const double end = kRightStop - span_;

    // Only on the way there: a slow drag back would never get out of the snap's reach.
    const bool snaps = dx <= 0 && firstX < end + kSnapDistance;
    lineUpFrom(snaps ? end : std::min(firstX, kSpacing));
}

void PageTray::lineUpFrom(double firstX) {
    double next = firstX;
    for (const auto& item : items_) {
        item->x = next;
        next += item->width() + kSpacing;
    }
}

}  // namespace qb::gpubook
