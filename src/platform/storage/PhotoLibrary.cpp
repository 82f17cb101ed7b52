/*
 * Encodes pictures as PNG and stores each under the first free number in one folder. The
 * constructor clears leftovers of interrupted writes, and `add` relies on `writeFile` to make the
 * folder and put the finished file in place.
 */
#include "platform/storage/PhotoLibrary.h"

#include <array>
#include <cstdio>
#include <utility>

#include "platform/base/Log.h"
#include "platform/raster/ImageCodec.h"
#include "platform/storage/Files.h"

namespace qb {

PhotoLibrary::PhotoLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {
    sweepTemporaries(folder_);
}

bool PhotoLibrary::add(const BitmapData& picture) {
    if (!supportsAdding()) return false;
    const Bytes png = encodePng(picture);
    const Status status = png.empty() ? Error{"It is empty"} : writeFile(freshPath(), png);
    if (!status) logError("Cannot add a picture to '" + folder_.string() + "': " + status.error());
    return static_cast<bool>(status);
}

std::filesystem::path PhotoLibrary::freshPath() const {
    for (int number = 1;; ++number) {
        std::array<char, 32> name{};
        std::snprintf(name.data(), name.size(), "Picture %04d.png", number);
        // Gaps are filled: with 0001 and 0003 present, the next is 0002. The name must be free
        // because `writeFile` replaces what it finds. Four digits are a minimum, so 10000 follows
        // 9999.
        if (!isTaken(folder_ / name.data())) return folder_ / name.data();
    }
}

}  // namespace qb
