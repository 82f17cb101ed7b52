/*
 * Turns the XML of a texture atlas into entries, and can then take a placement on the page out of
 * an entry's name. A damaged number becomes 0 or is clamped, so one bad attribute does not cost
 * the rest of the sheet.
 */
#include "app/scenes/ColoringBook/Cpu/SheetDescription.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace qb::cpubook {
namespace {

/// No sheet is larger, so a damaged number can't ask for a huge copy.
constexpr double kLongestSide = 8192;

/// Drops a fraction; a text that is not a number reads 0.
int wholeNumber(std::string_view text) {
    double value = 0;
    const char* const end = text.data() + text.size();
    // The whole text has to be a number: "12.7" gives 12, but "12px" gives 0. NaN is tested for by
    // itself, because clamp would pass it on and its cast to int is undefined.
    if (std::from_chars(text.data(), end, value).ptr != end || std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(value, -kLongestSide, kLongestSide));
}

}  // namespace

std::vector<SheetEntry> readSheetDescription(const pugi::xml_document& description) {
    std::vector<SheetEntry> entries;
    for (const pugi::xml_node& element : description.document_element().children()) {
        const auto number = [&](const char* attribute) {
            return wholeNumber(element.attribute(attribute).value());
        };
        const std::string name = element.attribute("name").value();
        // A negative size becomes 0, while a negative x or y is kept.
        entries.push_back({.name = name,
                           .key = name,
                           .area = {number("x"), number("y"), std::max(number("width"), 0),
                                    std::max(number("height"), 0)}});
    }
    return entries;
}

void takePlacementFromName(SheetEntry& entry) {
    constexpr std::string_view kLayer = "Layer_";
    const std::string_view name = entry.name;
    const auto layer = name.find(kLayer);
    if (layer == name.npos) return;
    const auto beforeX = name.find('_', layer + kLayer.size());
    if (beforeX == name.npos) return;
    const auto beforeY = name.find('_', beforeX + 1);
    if (beforeY == name.npos) return;

    // The entry is changed only after all three separators are found, so a name that falls short
    // leaves it whole. The last number runs to the end of the name: "Layer_1_20_30_b" gives x = 20
    // but y = 0.
    entry.key = name.substr(0, beforeX);
    entry.placement.x = wholeNumber(name.substr(beforeX + 1, beforeY - beforeX - 1));
    entry.placement.y = wholeNumber(name.substr(beforeY + 1));
}

}  // namespace qb::cpubook
