#pragma once

#include <string>

#include "platform/assets/AssetManager.h"
#include "platform/display/MovieClip.h"

namespace qb::slingshot {

/// Where the game's pictures come from, and the clock that its clips run on.
struct Clips {
    const AssetManager& assets;
    AnimationClock& clock;

    /// A clip that waits on its first frame and then plays once.
    Ref<MovieClip> once(const std::string& prefix, double fps) const {
        auto clip = make<MovieClip>(assets.getTextures(prefix), fps);
        clip->loop = false;
        clip->stop();
        clock.add(clip);
        return clip;
    }
};

/// Shows a clip and plays it forwards from its first frame.
inline void replay(MovieClip& clip) {
    clip.visible = true;
    clip.setBackwards(false);
    clip.setCurrentFrame(0);
    clip.play();
}

inline void putAway(MovieClip& clip) {
    clip.visible = false;
    clip.stop();
}

}  // namespace qb::slingshot
