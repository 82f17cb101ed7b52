#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Result.h"
#include "platform/geom/Point.h"

namespace qb {

struct SavedSticker {
    int number = 0;  ///< k of the picture "Sticker_Big_k"
    Point position;  ///< in page units
    double scale = 1;

    bool operator==(const SavedSticker&) const = default;
};

enum class StickerForm {
    Scaled,    ///< The position is the sticker's centre, and its scale is written.
    Unscaled,  ///< On slow devices: the position is its top-left corner, and there is no scale.
};

std::string stickerFileText(std::span<const SavedSticker> stickers, StickerForm form);

/// Reads either form, and fails only for a text that is not XML. Positions come back whole and
/// small enough for an int. A sticker is left out if its number is below 1, its position is not
/// finite or its scale is not positive; whether the number has a picture is the caller's to check.
Result<std::vector<SavedSticker>> parseStickerFile(std::string_view text);

}  // namespace qb
