#pragma once

#include <string>

namespace qb {

/// One entry in the list of the maker's other apps.
struct AppInfo {
    std::string name;
    std::string fileName;  ///< of the icon in storage; the large one for the featured entry
    std::string sku;
    std::string id;       ///< in this build's store
    bool top = false;     ///< the featured entry
    std::string altFile;  ///< the featured entry's icon of the normal size

    bool operator==(const AppInfo&) const = default;
};

}  // namespace qb
