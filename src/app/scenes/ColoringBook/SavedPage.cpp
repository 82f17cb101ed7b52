/*
 * Saves and loads one page's paint as PNG and its stickers as XML, with the writing left to the
 * shared DrawingFiles. A load first takes a Content, which prefers bytes still waiting to be
 * written over the file on disk. Paint is then read and decoded on a worker, stickers directly in
 * the call. Content that can't be used is set aside, and the caller gets a white page or an empty
 * list.
 */
#include "app/scenes/ColoringBook/SavedPage.h"

#include <optional>
#include <utility>

#include "app/scenes/ColoringBook/DrawingFiles.h"
#include "platform/base/PerRun.h"
#include "platform/base/Workers.h"
#include "platform/raster/Copy.h"
#include "platform/raster/ImageCodec.h"
#include "platform/storage/Files.h"
#include "platform/storage/Storage.h"

namespace qb {
namespace {

namespace fs = std::filesystem;

// Three times a page's width; decoding more would only spend the device's memory.
constexpr int kLongestSide = 4096;

BitmapData whitePage() {
    return {SavedPage::kWidth, SavedPage::kHeight, false, kWhite};
}

DrawingFiles& files() {
    return perRun<DrawingFiles>();
}

/// The newest content of a file, for reading on any thread.
class Content {
public:
    // Copies the waiting bytes, so that read() on a worker has no need of the shared DrawingFiles.
    explicit Content(const std::string& name) : path_(storage().folder() / name) {
        if (const Bytes* bytes = files().waiting(name)) waiting_ = *bytes;
    }

    /// A file in a folder that can't be looked into may well be there.
    bool neverSaved() const {
        std::error_code ignored;
        // Waiting bytes count as saved even when no file has reached the disk.
        return !waiting_ && symlink_status(path_, ignored).type() == fs::file_type::not_found;
    }

    Result<Bytes> read() const { return waiting_ ? *waiting_ : readFile(path_); }

private:
    fs::path path_;
    std::optional<Bytes> waiting_;
};

/// Runs on a worker.
Result<BitmapData> readPaint(const Content& content) {
    if (content.neverSaved()) return whitePage();
    const Result<Bytes> file = content.read();
    if (!file) return Error{file.error()};

    // Measured before decoding, so an oversized picture is refused before memory is spent on its
    // pixels: a side of 4096 passes, 4097 doesn't. If the measuring itself fails, decodeImage()
    // gets the bytes and its error is the one reported.
    const Result<ImageSize> size = measureImage(*file);
    if (size && std::max(size->width, size->height) > kLongestSide) {
        return Error{"the picture is too large"};
    }
    const Result<BitmapData> picture = decodeImage(*file);
    if (!picture) return Error{picture.error()};

    BitmapData page = whitePage();
    // Merging onto a white page makes transparent paint opaque and gives the result the page's
    // size, whatever size the file has.
    copyPixels(page, *picture, picture->rect(), {}, {.mergeAlpha = true});
    return page;
}

}  // namespace

SavedPage::SavedPage(int number)
    : pictureFile_("Page_" + std::to_string(number) + ".png"),
      stickerFile_("Sticker_" + std::to_string(number) + ".xml") {}

bool SavedPage::Save_To_File(const BitmapData& paint) const {
    return files().write(pictureFile_, encodePng(paint));
}

bool SavedPage::Save_Stickers(std::span<const SavedSticker> stickers, StickerForm form) const {
    const std::string text = stickerFileText(stickers, form);
    return files().write(stickerFile_, {text.begin(), text.end()});
}

void SavedPage::Load_From_File(const Owner* owner, Callback<Ref<BitmapData>> loaded) const {
    // The Content is made while the task is being set up, on the calling thread, so a later save
    // doesn't change the waiting bytes it holds.
    workers().run(
        owner, [content = Content(pictureFile_)] { return readPaint(content); },
        [name = pictureFile_, loaded = std::move(loaded)](Result<BitmapData> paint) {
            // A page that was never saved comes back as a white page and not as an error, so it
            // doesn't get here.
            if (!paint) files().setAside(name, paint.error());
            loaded(make<BitmapData>(paint ? std::move(*paint) : whitePage()));
        });
}

std::vector<SavedSticker> SavedPage::Load_Stickers() const {
    const Content content(stickerFile_);
    // Leaves early so that a missing file isn't treated as a damaged one and set aside.
    if (content.neverSaved()) return {};
    const Result<Bytes> file = content.read();
    auto stickers = file ? parseStickerFile(asText(*file)) : Error{file.error()};
    if (stickers) return std::move(*stickers);
    files().setAside(stickerFile_, stickers.error());
    return {};
}

}  // namespace qb
