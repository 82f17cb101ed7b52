#pragma once

#include <optional>
#include <vector>

#include "platform/assets/AssetManager.h"
#include "platform/geom/Point.h"

namespace qb::gpubook {

/// The drawing of one coloring page, as its folder delivers it.
struct PageArt {
    struct Layer {
        Texture picture;
        Point offset;  ///< of its top-left corner, in page units
    };

    PageArt(const AssetManager& assets, int page);

    std::optional<Layer> lines;

    /// One for each closed area, opaque where paint may go.
    std::vector<Layer> regions;
};

}  // namespace qb::gpubook
