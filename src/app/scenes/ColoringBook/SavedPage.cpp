#include "app/scenes/ColoringBook/SavedPage.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/base/Workers.h"
#include "platform/raster/Copy.h"
#include "platform/raster/ImageCodec.h"
#include "platform/storage/Files.h"
#include "platform/storage/Storage.h"

namespace qb {
namespace {

// Three times a page's width; decoding more would only spend the device's memory.
constexpr int kLongestSide = 4096;

BitmapData whitePage() {
    return {SavedPage::kWidth, SavedPage::kHeight, false, kWhite};
}

/// Runs on a worker.
Result<BitmapData> readPaint(const std::filesystem::path& path) {
    if (!isTaken(path)) return whitePage();
    const Result<Bytes> file = readFile(path);
    if (!file) return Error{file.error()};

    const Result<ImageSize> size = measureImage(*file);
    if (size && std::max(size->width, size->height) > kLongestSide) {
        return Error{"the picture is too large"};
    }
    const Result<BitmapData> picture = decodeImage(*file);
    if (!picture) return Error{picture.error()};

    BitmapData page = whitePage();
    copyPixels(page, *picture, picture->rect(), {}, {.mergeAlpha = true});
    return page;
}

bool write(const std::string& name, ByteView bytes) {
    const Status written = storage().write(name, bytes);
    if (!written) logError("Cannot save " + name + ": " + written.error());
    return static_cast<bool>(written);
}

void setAside(const std::string& name, const std::string& reason) {
    const Result<std::string> kept = storage().setAside(name);
    logError("Cannot read " + name + ": " + reason +
             (kept ? "; kept as " + *kept : "; nor move it: " + kept.error()));
}

}  // namespace

SavedPage::SavedPage(int number)
    : pictureFile_("Page_" + std::to_string(number) + ".png"),
      stickerFile_("Sticker_" + std::to_string(number) + ".xml") {}

bool SavedPage::Save_To_File(const BitmapData& paint) const {
    return write(pictureFile_, encodePng(paint));
}

bool SavedPage::Save_Stickers(std::span<const SavedSticker> stickers, StickerForm form) const {
    return write(stickerFile_, asBytes(stickerFileText(stickers, form)));
}

void SavedPage::Load_From_File(const Owner* owner, Callback<Ref<BitmapData>> loaded) const {
    workers().run(
        owner, [path = storage().folder() / pictureFile_] { return readPaint(path); },
        [name = pictureFile_, loaded = std::move(loaded)](Result<BitmapData> paint) {
            if (!paint) setAside(name, paint.error());
            loaded(make<BitmapData>(paint ? std::move(*paint) : whitePage()));
        });
}

std::vector<SavedSticker> SavedPage::Load_Stickers() const {
    if (!storage().exists(stickerFile_)) return {};
    const Result<Bytes> file = storage().read(stickerFile_);
    auto stickers = file ? parseStickerFile(asText(*file)) : Error{file.error()};
    if (stickers) return std::move(*stickers);
    setAside(stickerFile_, stickers.error());
    return {};
}

}  // namespace qb
