/*
 * Turns the bytes of one file into content that a manager can adopt. The extension picks the
 * decoder, and an error from it is passed on in place of the file.
 */
#include "platform/assets/AssetFile.h"

#include <array>
#include <filesystem>
#include <utility>

#include <strings.h>

#include "platform/assets/AssetTree.h"

namespace qb {
namespace {

using Kind = AssetFile::Kind;

constexpr auto kKinds = std::to_array<std::pair<const char*, Kind>>({
    {".png", Kind::Picture},
    {".jpg", Kind::Picture},
    {".jpeg", Kind::Picture},
    {".mp3", Kind::Sound},
    {".xml", Kind::Xml},
    {".pex", Kind::Xml},
    {".fnt", Kind::BitmapFont},
});

// The size is read even when decoding is put off, so a file that cannot be measured fails here
// already. The encoded bytes are kept in both cases.
Result<AssetFile::Picture> decodePicture(Bytes bytes, bool defer) {
    const auto size = measureImage(bytes);
    if (!size) return Error{size.error()};
    AssetFile::Picture picture{std::move(bytes), *size};
    if (defer) return picture;

    auto pixels = decodeImage(picture.file);
    if (!pixels) return Error{pixels.error()};
    picture.decoded = make<BitmapData>(std::move(*pixels));
    return picture;
}

}  // namespace

std::optional<Kind> AssetFile::kindOf(const std::string& path) {
    const std::string extension = std::filesystem::path(path).extension();
    for (const auto& [known, kind] : kKinds) {
        // Case is ignored, so "Cover.PNG" counts as a picture.
        if (::strcasecmp(extension.c_str(), known) == 0) return kind;
    }
    return std::nullopt;
}

Result<AssetFile> AssetFile::decode(const std::string& path, Bytes bytes, bool deferPictures) {
    const auto fileOf = [&](auto content) -> Result<AssetFile> {
        if (!content) return Error{content.error()};
        return AssetFile{path, std::move(*content)};
    };
    // A font description is XML too and takes the default branch, as does a path of unknown kind.
    switch (kindOf(path).value_or(Kind::Xml)) {
        case Kind::Picture: return fileOf(decodePicture(std::move(bytes), deferPictures));
        case Kind::Sound: return fileOf(Sound::fromMp3(assetName(path), std::move(bytes)));
        default: return fileOf(parseXml(bytes));
    }
}

}  // namespace qb
