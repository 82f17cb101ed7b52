#pragma once

#include <filesystem>

#include "platform/base/Service.h"

namespace qb {

class BitmapData;

/// The device's photo library: a folder of PNG files, made when the first picture is added.
class PhotoLibrary : public Service<PhotoLibrary> {
public:
    /// An empty path is a device without a photo library.
    explicit PhotoLibrary(std::filesystem::path folder);

    bool supportsAdding() const { return !folder_.empty(); }

    /// Stores the picture as "Picture 0001.png", or under the next number that is free. It is on
    /// the disk when this returns, so no way of leaving the app loses it. A failure is logged.
    bool add(const BitmapData& picture);

private:
    std::filesystem::path freshPath() const;

    std::filesystem::path folder_;
};

inline PhotoLibrary& photoLibrary() {
    return PhotoLibrary::current();
}

}  // namespace qb
