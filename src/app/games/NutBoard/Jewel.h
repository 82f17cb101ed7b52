#pragma once

#include <array>
#include <string>

#include "app/games/NutBoard/NutGrid.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Image.h"

namespace qb {

/// One nut on the board, placed by its centre.
class Jewel : public Image {
public:
    static constexpr std::array<const char*, NutGrid::gemCount> kItemTypes{
        "NUT_ACORN", "NUT_CASHEW", "NUT_PEANUT", "NUT_PISTACHIO", "NUT_WALNUT"};

    Jewel(const AssetManager& assets, int kind) : itemType(kItemTypes.at(kind)) {
        texture = assets.getTexture(itemType);
        centrePivot();
    }

    /// Names its kind, and so its picture.
    const std::string itemType;
};

}  // namespace qb
