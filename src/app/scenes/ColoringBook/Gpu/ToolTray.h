/*
 * Offers a tray whose toolAt turns a touch into a tool.
 */
#pragma once

#include "app/scenes/ColoringBook/Gpu/DrawingChoices.h"
#include "app/scenes/ColoringBook/Gpu/Labels.h"
#include "app/scenes/ColoringBook/Gpu/Tray.h"
#include "platform/assets/AssetManager.h"

namespace qb::gpubook {

/// The five tool buttons.
class ToolTray : public Tray {
public:
    ToolTray(const AssetManager& assets, const Labels& labels);

    // Empty between buttons. ToolWindow checks separately whether the point is hidden.
    std::optional<Tool> toolAt(Point onStage) const;
};

}  // namespace qb::gpubook
