#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/Sound.h"
#include "platform/base/Service.h"

namespace qb {

/// Sounds played by name. Plays of one name may overlap; a call with that name covers them all.
class SoundManager : public Service<SoundManager> {
public:
    /// The last registration of a name wins. What already plays under it plays on.
    void addSound(std::string_view name, Ref<Sound> sound);
    bool soundIsAdded(std::string_view name) const;

    /// 0 and 1 `loops` both play once. An unknown name is logged and plays nothing.
    void playSound(std::string_view name, double volume = 1, int loops = 0);
    bool soundIsPlaying(std::string_view name) const;
    void stopSound(std::string_view name);
    void stopAllSounds();

    /// These change what is playing now; a later play brings its own volume.
    void setVolume(std::string_view name, double volume) { tweenVolume(name, volume, 0); }
    void tweenVolume(std::string_view name, double volume, double seconds);

    /// While muted, sounds run on unheard, also those that start meanwhile.
    void muteAll(bool muted);

private:
    struct Play {
        std::string name;
        SoundChannel channel;
    };

    std::map<std::string, Ref<Sound>, std::less<>> sounds_;
    std::vector<Play> plays_;
    bool muted_ = false;
};

inline SoundManager& sounds() {
    return SoundManager::current();
}

}  // namespace qb
