#pragma once

#include <map>
#include <string_view>

#include "platform/display/Sprite.h"

namespace qb {

enum class SceneId {
    Menu,
    PageManager,
    Video,
    ColoringBook,
    Coloring_OldSchool,
    GameLobby,
    WhackARat,
    AcornScramble,
    SquirrelBounce,
    SceneNutBoard,
};

/// A scene is any sprite. It bubbles `Root::SCENE_LOADED` when it is ready and one of the load
/// events to leave, and releases what it owns when `Root::DISPOSE` reaches it.
struct SceneEntry {
    std::string_view name;
    Ref<Sprite> (*build)();
};

/// How `Root` builds scenes without knowing any of them.
using SceneTable = std::map<SceneId, SceneEntry>;

}  // namespace qb
