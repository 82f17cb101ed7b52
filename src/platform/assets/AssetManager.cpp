/*
 * Turns queued paths into textures, atlases, sounds, XML and registered fonts. Workers read and
 * decode the files, and their results gather in a list that belongs to the one load; only after
 * the last has come in does a single step put them into the maps. In that step pictures go before
 * descriptions, since atlases and fonts claim their sheets from the textures already there.
 * Look-ups search the maps by name, and purge cuts off loads still running before it empties them.
 */
#include "platform/assets/AssetManager.h"

#include <algorithm>
#include <utility>

#include "platform/assets/AssetFile.h"
#include "platform/assets/AssetTree.h"
#include "platform/assets/LoadSource.h"
#include "platform/base/Workers.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/Fonts.h"

namespace qb {
namespace {

template <class T>
T lookUp(const std::map<std::string, T>& assets, const std::string& name, T standIn = {}) {
    if (const auto found = assets.find(name); found != assets.end()) return found->second;
    assetTree().reportMissing(name);
    return standIn;
}

Texture makeTexture(const std::string& name, AssetFile::Picture picture, bool mipmaps) {
    return Texture(make<TextureSource>(std::move(picture.file), picture.size.width,
                                       picture.size.height, std::move(picture.decoded), mipmaps),
                   name);
}

// Pairs picture and font by name within one load: menu.fnt gives menu.png mipmaps, while a sheet
// named otherwise gets them only from the options.
bool holdsFont(const std::vector<AssetFile>& files, const std::string& name) {
    return std::ranges::any_of(files, [&](const AssetFile& file) {
        return AssetFile::kindOf(file.path) == AssetFile::Kind::BitmapFont &&
               assetName(file.path) == name;
    });
}

}  // namespace

void AssetManager::enqueue(std::string_view path) {
    if (!assetTree().exists(path)) assetTree().reportMissing(path);
    for (std::string& file : assetTree().list(path)) {
        if (!AssetFile::kindOf(file)) continue;
        // A file queued again moves to the end, so a, b, a loads as b, a.
        std::erase(queue_, file);
        queue_.push_back(std::move(file));
    }
}

void AssetManager::loadQueue(Callback<> done, Callback<double> progress) {
    // Loads share this flag until a purge sets it and drops it. A fresh one is then made, as
    // clearing the old one would revive work given up.
    if (!abandoned_) abandoned_ = make<std::atomic<bool>>(false);
    const std::vector<std::string> paths = std::exchange(queue_, {});
    const auto files = make<std::vector<AssetFile>>();

    for (std::size_t i = 0; i < paths.size(); ++i) {
        const LoadSource source = fromAssets(paths[i]);
        // Of three files the shares are 0.25, 0.5 and 0.75, which leaves 1 for the step that
        // adopts them. A failed file counts too.
        const double share = (i + 1.0) / (paths.size() + 1.0);
        // The work holds copies and not the manager, which may be gone while it runs.
        workers().run(
            this,
            [source, abandoned = abandoned_, defer = options_.deferDecoding] {
                auto bytes = *abandoned ? Error{} : source.read();
                return bytes ? AssetFile::decode(source.path(), std::move(*bytes), defer)
                             : Error{bytes.error()};
            },
            [source, files, progress, share](Result<AssetFile> file) {
                if (file) {
                    files->push_back(std::move(*file));
                } else {
                    source.reportFailure(file.error());
                }
                progress(share);
            });
    }
    workers().post(this, [this, files, progress = std::move(progress)] {
        adopt(*files);
        progress(1);
    });
    workers().post(this, std::move(done));
}

void AssetManager::adopt(std::vector<AssetFile>& files) {
    // Pictures come first, as a description may be listed before its sheet.
    for (AssetFile& file : files) {
        const std::string name = assetName(file.path);
        if (auto* picture = std::get_if<AssetFile::Picture>(&file.content)) {
            // A font's one sheet serves every size, down to a tenth of its own.
            const bool mipmaps = options_.mipmaps || holdsFont(files, name);
            textures_[name] = makeTexture(name, std::move(*picture), mipmaps);
        } else if (const auto* sound = std::get_if<Ref<Sound>>(&file.content)) {
            sounds_[name] = *sound;
        }
    }
    for (const AssetFile& file : files) {
        if (const auto* xml = std::get_if<Xml>(&file.content)) adoptXml(file.path, *xml);
    }
}

void AssetManager::adoptXml(const std::string& path, const Xml& xml) {
    const std::string name = assetName(path);
    const pugi::xml_node root = xml->document_element();

    if (AssetFile::kindOf(path) == AssetFile::Kind::BitmapFont) {
        // Without the attribute the description's own path stands in, so menu.fnt asks for the
        // sheet menu.
        const Texture sheet =
            claimSheet(root.child("pages").child("page").attribute("file").as_string(path.c_str()));
        if (!sheet.empty()) fonts().registerBitmapFont(name, make<BitmapFont>(*xml, sheet));
    } else if (root.name() == std::string_view("TextureAtlas")) {
        const Texture sheet = claimSheet(root.attribute("imagePath").as_string(path.c_str()));
        if (sheet.empty()) return;
        const TextureAtlas& atlas = atlases_[name] = TextureAtlas(sheet, root);
        // Parts join the whole pictures, and one of the same name takes its place.
        for (const auto& [part, texture] : atlas.textures) textures_[part] = texture;
    } else {
        xml_[name] = xml;
    }
}

Texture AssetManager::claimSheet(std::string_view fileName) {
    const std::string name = assetName(fileName);
    // A texture cut from the sheet may bear its name, and is no new sheet.
    if (const auto picture = textures_.find(name); picture != textures_.end()) {
        const auto known = sheets_.find(name);
        // Equal sources mark a part and leave it in place; a different source means the picture
        // was loaded anew and becomes the sheet.
        if (known == sheets_.end() || known->second.source() != picture->second.source()) {
            sheets_[name] = picture->second;
            textures_.erase(picture);
        }
    }
    return lookUp(sheets_, name);
}

Texture AssetManager::getTexture(const std::string& name) const {
    return lookUp(textures_.contains(name) ? textures_ : sheets_, name);
}

bool AssetManager::hasTexture(const std::string& name) const {
    return textures_.contains(name) || sheets_.contains(name);
}

std::vector<Texture> AssetManager::getTextures(const std::string& prefix) const {
    std::vector<Texture> found;
    for (const std::string& name : getTextureNames(prefix)) found.push_back(textures_.at(name));
    if (found.empty()) assetTree().reportMissing(prefix);
    return found;
}

std::vector<std::string> AssetManager::getTextureNames(const std::string& prefix) const {
    std::vector<std::string> names;
    // The map is sorted, so names with the prefix lie side by side and the loop can stop at the
    // first without it. An empty prefix takes them all.
    for (auto entry = textures_.lower_bound(prefix);
         entry != textures_.end() && entry->first.starts_with(prefix); ++entry) {
        names.push_back(entry->first);
    }
    return names;
}

TextureAtlas AssetManager::getTextureAtlas(const std::string& name) const {
    return lookUp(atlases_, name);
}

Ref<Sound> AssetManager::getSound(const std::string& name) const {
    return lookUp(sounds_, name, make<Sound>());
}

Xml AssetManager::getXml(const std::string& name) const {
    return lookUp(xml_, name, emptyXml());
}

// Atlases keep their own textures, so getTextureAtlas still gives a part removed here.
void AssetManager::removeTexture(const std::string& name) {
    textures_.erase(name);
    sheets_.erase(name);
}

void AssetManager::purge() {
    // Callbacks lapse first; the flag merely spares workers the reading they have not begun. Fonts
    // already registered stay.
    lapseAll();
    if (const auto abandoned = std::exchange(abandoned_, nullptr)) *abandoned = true;
    queue_.clear();
    textures_.clear();
    sheets_.clear();
    atlases_.clear();
    sounds_.clear();
    xml_.clear();
}

}  // namespace qb
