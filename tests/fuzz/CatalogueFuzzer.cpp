#include <filesystem>

#include "Require.h"
#include "app/utils/Parents/Catalogue.h"

using namespace qb;

namespace {

bool isHarmless(const std::filesystem::path& icon) {
    return icon == icon.filename() && icon.has_extension() && icon.extension() != ".xml" &&
           icon.extension() != ".save" && icon != "Page_1.png";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto catalogue = parseCatalogue({data, size});
    if (!catalogue) return 0;

    for (const Catalogue::Entry& app : catalogue->apps) {
        require(isHarmless(app.icon) && isHarmless(app.topIcon), "icons spare the app's files");
    }
    const auto cached = parseCatalogue(asBytes(catalogue->text));
    require(bool(cached), "the cached copy can be read");
    require(cached->version == catalogue->version, "the cached copy has the same version");
    require(cached->apps == catalogue->apps, "the cached copy lists the same apps");
    return 0;
}
