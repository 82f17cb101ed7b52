#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Bytes.h"
#include "platform/base/Result.h"

namespace qb {

/// The document that lists the maker's other apps.
struct Catalogue {
    struct Entry {
        std::string name;
        std::string icon;
        std::string topIcon;
        std::string sku;
        std::string iosDevice;                   ///< "both", "ipad" or "iphone"
        std::map<std::string, std::string> ids;  ///< the store id by market; "null" where not sold
    };

    int version = 0;
    std::string iconFolder;
    std::string headerTop;
    std::string headerBottom;
    std::string title;
    std::vector<Entry> apps;

    /// The whole document written back out, as it is cached.
    std::string text;
};

/// Fails for bytes that are not well-formed XML, and for a catalogue with an icon name that is not
/// safe. Texts that will be drawn are cut to a sane length. Reads no files and logs nothing.
Result<Catalogue> parseCatalogue(ByteView bytes);

/// An icon's name comes from the server and becomes a file name in storage, next to the child's
/// drawings. So it must be the plain name of a PNG or JPEG, and not that of a saved page.
bool isSafeIconName(std::string_view name);

}  // namespace qb
