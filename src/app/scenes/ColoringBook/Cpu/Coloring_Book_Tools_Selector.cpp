/*
 * Lays five labelled boxes side by side over a selection-bar picture and turns a press into the
 * index of the box hit, which is a tool's place in kLabels.
 */
#include "app/scenes/ColoringBook/Cpu/Coloring_Book_Tools_Selector.h"

#include <array>

#include "app/scenes/ColoringBook/Cpu/Coloring_Book_Text_Tool.h"

namespace qb::cpubook {
namespace {

struct Label {
    const char* text;
    int nudge;
};

constexpr std::array<Label, 5> kLabels{
    {{"Brush", -10}, {"Crayon", -6}, {"Chalk", 2}, {"Spray", 10}, {"Bucket", 12}}};
constexpr int kLabelSize = 35;
constexpr int kLabelTop = 115;

constexpr Rect kFirstBox{30, 0, 130, 130};
constexpr int kPitch = 140;

}  // namespace

Coloring_Book_Tools_Selector::Coloring_Book_Tools_Selector(const SheetManager& Core_Assets)
    : ScrollingStrip(Core_Assets) {
    Selection_Bitmap =
        Selections_Bar_Holder->addChild(Core_Assets.Get_Image("CB_BASE_MENU_TOOL_SELECTION_BAR"));
    Selection_Bitmap->moveTo({20, (windowHeight() - Selection_Bitmap->height()) / 2 + 5});

    Rect box = kFirstBox;
    for (const auto& [text, nudge] : kLabels) {
        Collision_Rectangles.push_back(box);
        const auto label = addChild(Coloring_Book_Text_Tool::label(text, kLabelSize));
        // The first box runs from 30 to 160, so its centre is 95; a label 80 wide with a nudge of
        // -10 starts at 45.
        label->moveTo({std::round(box.centre().x - label->width() / 2 + nudge), kLabelTop});
        box.x += kPitch;
    }
}

std::optional<int> Coloring_Book_Tools_Selector::Click_Bar(Point position) {
    const auto hit = itemAt(position);
    // A miss leaves the earlier selection standing.
    if (hit) CurrentSelectedItem = *hit;
    return hit;
}

}  // namespace qb::cpubook
