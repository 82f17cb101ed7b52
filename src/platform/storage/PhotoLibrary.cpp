#include "platform/storage/PhotoLibrary.h"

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
        char name[32];
        std::snprintf(name, sizeof name, "Picture %04d.png", number);
        if (!isTaken(folder_ / name)) return folder_ / name;
    }
}

}  // namespace qb
