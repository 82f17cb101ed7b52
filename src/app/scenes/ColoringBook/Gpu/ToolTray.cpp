/*
 * Places the tool buttons on their bar and finds the tool for a touch. Both rest on kButtons: the
 * constructor adds items in its order, and toolAt uses an item's index to look up the tool in the
 * same table.
 */
#include "app/scenes/ColoringBook/Gpu/ToolTray.h"

#include <array>
#include <utility>

#include "platform/display/Image.h"

namespace qb::gpubook {

namespace {

constexpr Point kShownAt{30, 5};
constexpr Rect kSquare{-26, 0, 115.2, 64};
// Rows may be reordered freely, as each carries its own tool, but items_ must gain one entry per
// row.
constexpr auto kButtons = std::to_array<std::pair<Tool, HotSpotLayout>>({
    {Tool::Brush, {{45, 35}, kSquare, "Brush_Button", {30, 87}}},
    {Tool::Crayon, {{185, 35}, kSquare, "Crayon_Button", {30, 87}}},
    {Tool::Chalk, {{335, 35}, kSquare, "Chalk_Button", {30, 87}}},
    {Tool::Spray, {{475, 35}, kSquare, "Spray_Button", {30, 87}}},
    {Tool::Bucket, {{630, 35}, kSquare, "Bucket_Button", {20, 87}}},
});

}  // namespace

ToolTray::ToolTray(const AssetManager& assets, const Labels& labels) : Tray(kShownAt.y) {
    moveTo(kShownAt);
    add<Image>(assets.getTexture("CB_BASE_MENU_TOOL_SELECTION_BAR"));
    for (const auto& [tool, layout] : kButtons) items_.push_back(labels.addHotSpot(*this, layout));
}

std::optional<Tool> ToolTray::toolAt(Point onStage) const {
    const auto index = itemAt(onStage);
    return index ? std::optional(kButtons[*index].first) : std::nullopt;
}

}  // namespace qb::gpubook
