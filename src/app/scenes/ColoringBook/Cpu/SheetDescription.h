#pragma once

#include <string>
#include <vector>

#include "platform/assets/Xml.h"
#include "platform/geom/Rect.h"

namespace qb::cpubook {

/// One sub-image of a sheet.
struct SheetEntry {
    std::string name;
    std::string key;  ///< what it is asked for by
    IntRect area;     ///< on the sheet, though it may reach beyond
    Point placement;  ///< of its top-left corner, on the page
};

/// The entries of a texture-atlas description in their order, each keyed by its whole name.
std::vector<SheetEntry> readSheetDescription(const pugi::xml_document& description);

/// Splits a name like "CP_3_Layer_12_240_96" into the key "CP_3_Layer_12" and the placement
/// (240, 96). An entry with any other kind of name stays as it is.
void takePlacementFromName(SheetEntry& entry);

}  // namespace qb::cpubook
