#pragma once

#include <optional>
#include <string>
#include <variant>

#include "platform/assets/Xml.h"
#include "platform/audio/Sound.h"
#include "platform/raster/ImageCodec.h"

namespace qb {

/// One file of the asset tree, decoded as far as a worker can take it.
struct AssetFile {
    enum class Kind { Picture, Sound, Xml, BitmapFont };

    struct Picture {
        Bytes file;
        ImageSize size;
        Ref<BitmapData> decoded;  ///< null when decoding is put off
    };

    /// By the extension; nothing for a file that an asset manager has no use for.
    static std::optional<Kind> kindOf(const std::string& path);

    /// Safe on a worker.
    static Result<AssetFile> decode(const std::string& path, Bytes bytes, bool deferPictures);

    std::string path;
    std::variant<Picture, Ref<Sound>, Xml> content;
};

}  // namespace qb
