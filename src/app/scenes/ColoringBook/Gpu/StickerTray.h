#pragma once

#include "app/scenes/ColoringBook/Gpu/Tray.h"
#include "platform/assets/AssetManager.h"

namespace qb::gpubook {

/// A ring of small stickers. The one last pressed comes out when a finger rises above the strip.
class StickerTray : public Tray {
public:
    explicit StickerTray(const AssetManager& assets);

    bool press(Point onStage) override;
    void Center_HUD_Scrolling(double dx) override { turnRing(dx); }

    /// The number of the sticker that a finger at this point pulls out.
    std::optional<int> pulledOutAt(Point onStage) const;
    void forgetChoice() { chosen_.reset(); }

private:
    std::optional<int> chosen_;
};

}  // namespace qb::gpubook
