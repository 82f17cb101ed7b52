#pragma once

#include <atomic>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/TextureAtlas.h"
#include "platform/assets/Xml.h"
#include "platform/audio/Sound.h"
#include "platform/base/Callback.h"
#include "platform/display/Texture.h"

namespace qb {

struct AssetFile;

struct AssetOptions {
    bool mipmaps = false;

    /// Pictures are only measured, and each is decoded when it is first drawn.
    bool deferDecoding = false;
};

/// Loads files of the asset tree on the workers and hands them out by file name without the
/// extension. Textures, sounds and XML each have names of their own; a name loaded again is
/// replaced. What has been handed out stays usable when the manager goes.
///
///     assets_.enqueue("textures/menu");
///     assets_.loadQueue(this, &Menu::build);
///
/// A `get` for a name that is not there reports it as missing and gives an empty stand-in.
class AssetManager : public Owner {
public:
    explicit AssetManager(AssetOptions options = {}) : options_(options) {}
    ~AssetManager() override { purge(); }

    /// Takes a file, or a folder with all beneath it: pictures, sounds, XML (particle files too),
    /// atlas descriptions and bitmap fonts, which go to `fonts()`. Other files are passed over.
    void enqueue(std::string_view path);

    /// Loads what has been enqueued since the last call. `done` comes exactly once, between frames
    /// and after that of every earlier load, also when the queue is empty or files are missing.
    /// `progress` rises to 1 just before it.
    void loadQueue(Callback<> done, Callback<double> progress = {});

    template <class O, class F>
    void loadQueue(O* owner, F done) {
        loadQueue(Callback<>(owner, std::move(done)));
    }

    /// Finds whole pictures and the textures of atlases alike.
    Texture getTexture(const std::string& name) const;
    bool hasTexture(const std::string& name) const;

    /// Those whose names begin with `prefix`, sorted by name and without the sheets of atlases.
    /// Finding none is reported as missing by the first, but not by the second.
    std::vector<Texture> getTextures(const std::string& prefix) const;
    std::vector<std::string> getTextureNames(const std::string& prefix = {}) const;

    TextureAtlas getTextureAtlas(const std::string& name) const;

    Ref<Sound> getSound(const std::string& name) const;
    bool hasSound(const std::string& name) const { return sounds_.contains(name); }

    Xml getXml(const std::string& name) const;

    void removeTexture(const std::string& name);

    /// Lets go of everything and abandons the loads in flight, whose callbacks will not come.
    /// The manager may be used again.
    void purge();
    void dispose() { purge(); }

private:
    void adopt(std::vector<AssetFile>& files);
    void adoptXml(const std::string& path, const Xml& xml);

    /// Takes a loaded picture out of the prefix look-up.
    Texture claimSheet(std::string_view fileName);

    AssetOptions options_;
    std::vector<std::string> queue_;
    Ref<std::atomic<bool>> abandoned_;  // tells the workers to skip what has not begun

    std::map<std::string, Texture> textures_;
    std::map<std::string, Texture> sheets_;
    std::map<std::string, TextureAtlas> atlases_;
    std::map<std::string, Ref<Sound>> sounds_;
    std::map<std::string, Xml> xml_;
};

}  // namespace qb
