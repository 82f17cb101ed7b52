#pragma once

#include <string>

#include "platform/assets/AssetManager.h"
#include "platform/display/Sprite.h"

namespace qb {

/// A game's spoken comic page. It covers the loading, and then offers a Play button.
class Comic : public Sprite {
public:
    static constexpr EventType<> HIDE_COMIC{"hidecomic"};
    static constexpr EventType<> RESTART{"restart"};

    /// An `ending` comic sends `RESTART` on Play and stays; any other sends `HIDE_COMIC` and goes.
    Comic(std::string imgName, std::string soundName, bool showskip = false, bool ending = false);

    /// Shows the Play button, as soon as the comic itself is there.
    void showSkip();
    void destroy();

private:
    void build();
    void play();

    std::string imgName_;
    std::string soundName_;
    bool showskip_;
    bool ending_;
    AssetManager comicAssets_;
    Ref<DisplayObject> skip_;
    Ref<DisplayObject> skipGlow_;
};

}  // namespace qb
