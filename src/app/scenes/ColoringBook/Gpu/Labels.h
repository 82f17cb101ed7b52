#pragma once

#include <string_view>
#include <vector>

#include "platform/display/Sprite.h"

namespace qb::gpubook {

/// A button without a picture: its artwork is part of the plate beneath it.
struct HotSpotLayout {
    Point origin;
    Rect square;  ///< from the origin, like the label's centre
    std::string_view label;
    Point labelCentre;
};

/// Every text that the scene shows, to be placed by name into the control that shows it.
class Labels {
public:
    Labels();

    /// Centres the label `offset.y` below half the holder's height, and answers it. An unknown name
    /// places nothing and answers null.
    Ref<Sprite> Add_Text_To_Holder(std::string_view name, Sprite& holder, Point offset) const;

    Ref<Sprite> addHotSpot(Sprite& holder, const HotSpotLayout& layout) const;

private:
    Ref<Sprite> place(std::string_view name, Sprite& holder, Point centre) const;

    std::vector<Ref<Sprite>> All_TextBoxes;
};

}  // namespace qb::gpubook
