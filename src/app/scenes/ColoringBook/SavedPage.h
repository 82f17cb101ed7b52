#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/scenes/ColoringBook/StickerFile.h"
#include "platform/base/Callback.h"
#include "platform/base/Ref.h"
#include "platform/raster/BitmapData.h"

namespace qb {

/// The two files in storage that keep a coloring page between visits, for both coloring books.
///
/// Failures are logged here and never stop the caller. A save that fails keeps the old file, and
/// waits in `DrawingFiles`, where the next load finds it. A file that can't be read counts as
/// absent, and is set aside so that no later save overwrites it.
class SavedPage {
public:
    static constexpr int kWidth = 1366;
    static constexpr int kHeight = 768;

    /// Pages are numbered from 1.
    explicit SavedPage(int number);

    /// `paint` is the page without its line art and stickers. Both answer whether it is on disk.
    bool Save_To_File(const BitmapData& paint) const;
    bool Save_Stickers(std::span<const SavedSticker> stickers, StickerForm form) const;

    /// Reads and decodes on a worker. `loaded` always comes, between frames, with an opaque
    /// picture of the page's size: the saved paint, or else plain white.
    void Load_From_File(const Owner* owner, Callback<Ref<BitmapData>> loaded) const;

    std::vector<SavedSticker> Load_Stickers() const;

private:
    std::string pictureFile_;
    std::string stickerFile_;
};

}  // namespace qb
