/*
 * Feeds arbitrary bytes to the catalogue parser and, when they are accepted, checks that each icon
 * is a plain file name and that the catalogue's own text parses again to the same version and
 * icons.
 */
#include <filesystem>

#include "Require.h"
#include "app/utils/Parents/Catalogue.h"

using namespace qb;

namespace {

std::vector<std::string> iconsOf(const Catalogue& catalogue) {
    std::vector<std::string> icons;
    for (const auto& app : catalogue.apps) icons.insert(icons.end(), {app.icon, app.topIcon});
    return icons;
}

// A path equal to its own filename() has no folder part, so "../a.png" fails here. The other tests
// keep out names that end in .xml or .save, and one picture name.
bool isHarmless(const std::filesystem::path& icon) {
    return icon == icon.filename() && icon.has_extension() && icon.extension() != ".xml" &&
           icon.extension() != ".save" && icon != "Page_1.png";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto catalogue = parseCatalogue({data, size});
    // Refusing the input is a valid outcome.
    if (!catalogue) return 0;

    for (const std::string& icon : iconsOf(*catalogue)) {
        require(isHarmless(icon), "icons spare the app's files");
    }
    const auto cached = parseCatalogue(asBytes(catalogue->text));
    require(bool(cached), "the cached copy can be read");
    require(cached->version == catalogue->version, "the cached copy has the same version");
    // Not the other texts: XML reads a carriage return back as a line feed.
    require(iconsOf(*cached) == iconsOf(*catalogue), "the cached copy names the icons fetched");
    return 0;
}
