/*
 * Finds a page's line art and paint regions among the loaded textures and reads each one's
 * position from its name.
 */
#include "app/scenes/ColoringBook/Gpu/PageArt.h"

#include <charconv>
#include <string>
#include <string_view>

namespace qb::gpubook {

namespace {

double wholeNumberAt(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

/// A layer is named "CP_<page>_Layer_<layer>_<x>_<y>".
std::optional<PageArt::Layer> findLayer(const AssetManager& assets, int page,
                                        const std::string& layer) {
    // The closing underscore keeps layer 1 from matching layer 10.
    const std::string prefix = "CP_" + std::to_string(page) + "_Layer_" + layer + "_";
    const std::vector<std::string> names = assets.getTextureNames(prefix);
    if (names.empty()) return std::nullopt;
    const std::string place = names.front().substr(prefix.size());
    // For "120_45", the first read stops at the underscore and gives 120, and the second starts
    // after it and gives 45.
    return PageArt::Layer{assets.getTexture(names.front()),
                          {wholeNumberAt(place), wholeNumberAt(place.substr(place.find('_') + 1))}};
}

}  // namespace

PageArt::PageArt(const AssetManager& assets, int page) : lines(findLayer(assets, page, "Lines")) {
    // Regions count from 1 without gaps: the first missing number ends the list.
    while (const auto region = findLayer(assets, page, std::to_string(regions.size() + 1))) {
        regions.push_back(*region);
    }
}

}  // namespace qb::gpubook
