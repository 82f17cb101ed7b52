/*
 * Draws the items once into one bitmap and records a rectangle for each, so a hit is found by
 * arithmetic and not by asking display objects. A subclass calls makeStrip() before addItem(),
 * which draws into that bitmap and reads its y. The rectangles are in the holder's space, so
 * scrolling changes only the holder's x and leaves them valid.
 */
#include "app/scenes/ColoringBook/Cpu/ScrollingStrip.h"

#include <algorithm>

#include "app/core/Utils.h"
#include "app/scenes/ColoringBook/Cpu/Controls.h"
#include "platform/display/Rasteriser.h"

namespace qb::cpubook {

ScrollingStrip::ScrollingStrip(const SheetManager& Core_Assets)
    : Selection_Mask(addChild(Core_Assets.Get_Image("Base_Hud_ToolBar_Mask"))) {
    Selections_Bar_Holder->setMask(Selection_Mask);
}

void ScrollingStrip::makeStrip(int width, int height) {
    Selection_Bitmap = Selections_Bar_Holder->add<Bitmap>(make<BitmapData>(width, height));
    Selection_Bitmap->y = (windowHeight() - height) / 2;
}

void ScrollingStrip::addItem(DisplayObject& item, Point corner) {
    drawObject(*Selection_Bitmap->bitmapData(), item,
               {.matrix = Matrix::translation(std::trunc(corner.x), std::trunc(corner.y))});
    Collision_Rectangles.push_back(
        {corner.x, Selection_Bitmap->y + corner.y, item.width(), item.height()});
}

std::optional<int> ScrollingStrip::itemAt(Point position) const {
    const Point inWindow = globalToLocal(position);
    if (!Get_Active() || inWindow.x < 0 || inWindow.x > Selection_Mask->width()) return {};

    // The window test comes first because the mask does not scroll. With the holder at x = -200, a
    // finger at 50 is looked up at 250.
    const Point onStrip = inWindow - Selections_Bar_Holder->position();
    const auto hit = std::ranges::find_if(Collision_Rectangles, [onStrip](const Rect& area) {
        return strictlyInside(onStrip, area);
    });
    if (hit == Collision_Rectangles.end()) return {};
    return static_cast<int>(hit - Collision_Rectangles.begin());
}

void ScrollingStrip::scroll(int force, int slack) {
    if (!Get_Active()) return;
    // A window of 600 and a strip of 1000 give -400, or -450 with a slack of 50.
    const double leftmost = Selection_Mask->width() - Selection_Bitmap->width() - slack;
    Selections_Bar_Holder->x = Utils::Clamp(Selections_Bar_Holder->x + force, leftmost, 0);
}

}  // namespace qb::cpubook
