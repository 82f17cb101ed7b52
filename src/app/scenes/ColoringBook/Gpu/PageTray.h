#pragma once

#include "app/scenes/ColoringBook/Gpu/Tray.h"
#include "platform/assets/AssetManager.h"

namespace qb::gpubook {

/// A thumbnail for each coloring page, scrolling between two bounds.
class PageTray : public Tray {
public:
    explicit PageTray(const AssetManager& assets);

    void Show_Page_Selected(int openPage);
    void Center_HUD_Scrolling(double dx) override;

private:
    void lineUpFrom(double firstX);

    std::vector<Ref<DisplayObject>> marks_;
};

}  // namespace qb::gpubook
