/*
 * Parses arbitrary text as a list of stickers, checks the range of each value, then writes the
 * list in both forms and parses each back.
 */
#include <cmath>

#include "Require.h"
#include "app/scenes/ColoringBook/StickerFile.h"
#include "platform/base/Bytes.h"

using namespace qb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto stickers = parseStickerFile(asText({data, size}));
    if (!stickers) return 0;

    for (const auto& [number, position, scale] : *stickers) {
        require(number >= 1 && scale > 0 && std::isfinite(scale), "a sticker can be drawn");
        // The cast cuts off any fraction, so 3.5 would be compared with 3 and fail.
        require(position.x == static_cast<int>(position.x) &&
                    position.y == static_cast<int>(position.y),
                "a position is an int");
    }
    const auto scaled = parseStickerFile(stickerFileText(*stickers, StickerForm::Scaled));
    require(scaled && *scaled == *stickers, "saved stickers read back the same");

    const auto unscaled = parseStickerFile(stickerFileText(*stickers, StickerForm::Unscaled));
    // The list becomes the expected result: equal in number and position, but with every scale at
    // 1.
    for (SavedSticker& sticker : *stickers) sticker.scale = 1;
    require(unscaled && *unscaled == *stickers, "a slow device loses only the scales");
    return 0;
}
