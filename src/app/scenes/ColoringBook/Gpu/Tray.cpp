/*
 * Moves a strip of tool items between its shown height and y = 200 with half-second tweens, finds
 * the item under a touch, and wraps the items round when the strip is a ring.
 */
#include "app/scenes/ColoringBook/Gpu/Tray.h"

#include "app/scenes/ColoringBook/Gpu/Controls.h"

namespace qb::gpubook {

namespace {

constexpr double kHiddenY = 200;
constexpr double kSlideSeconds = 0.5;

}  // namespace

Tray::Tray(double shownY) : shownY_(shownY) {
    y = kHiddenY;
}

void Tray::slideIn() {
    retween(this, kSlideSeconds, {.y = shownY_});
    Center_HUD_Scrolling(0);
}

void Tray::slideOut() {
    retween(this, kSlideSeconds, {.y = kHiddenY});
}

std::optional<int> Tray::itemAt(Point onStage) const {
    for (int index = 0; index < std::ssize(items_); ++index) {
        if (Check_Collision(onStage, items_[index])) return index;
    }
    return std::nullopt;
}

void Tray::centreAsRing() {
    // span_ has to be fresh here, because both the centring and the wrap in turnRing() use it.
    measure();
    x = kWindowCentre - span_ / 2.0;
}

void Tray::turnRing(double dx) {
    for (const auto& item : items_) {
        item->x += dx;
        // One span is added or taken per call, so dx must stay below a span. With a span of 1000,
        // an item at 990 moved by 20 reaches 1010 and wraps to 10.
        if (item->x > span_) item->x -= span_;
        if (item->x < 0) item->x += span_;
    }
}

}  // namespace qb::gpubook
