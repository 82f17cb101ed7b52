#pragma once

#include "drive/Player.h"

/// Ways through the app by touch, which tests and benchmarks share.
namespace qb::Route {

/// Points on the menu's buttons.
inline constexpr Point kStory{690, 170};
inline constexpr Point kGames{990, 170};
inline constexpr Point kColoring{690, 490};
inline constexpr Point kTrailer{990, 480};
inline constexpr Point kApps{610, 695};
inline constexpr Point kOptions{835, 695};
inline constexpr Point kParents{1060, 695};

/// Points on the lobby's buttons, and on a comic's.
inline constexpr Point kWhackARat{660, 180};
inline constexpr Point kAcornScramble{1005, 180};
inline constexpr Point kSquirrelBounce{660, 505};
inline constexpr Point kGoneNuts{1005, 505};
inline constexpr Point kPlay{1094, 704};

/// Waits until the scene is the active one and takes touches; false if that does not come.
inline bool awaitScene(Player& player, std::string_view name) {
    return player.waitUntil(
        [&] { return player.sceneName() == name && player.scene()->touchable; });
}

inline bool awaitImage(Player& player, std::string_view name) {
    return player.waitUntil([&] { return player.state().shows(name); });
}

/// Taps the middle of the frontmost picture of that name; false if there is none.
inline bool tapImage(Player& player, std::string_view name) {
    const State now = player.state();
    if (now.shows(name)) player.tap(now.image(name)->centre);
    return now.shows(name);
}

/// From the launch, through the splash and a large menu button, into a scene.
inline bool enter(Player& player, Point menuButton, std::string_view scene) {
    if (!awaitScene(player, "Menu")) return false;
    player.tap(menuButton);
    return awaitScene(player, scene);
}

/// From the launch, through the lobby, to a game's comic.
inline bool enterGame(Player& player, Point lobbyButton, std::string_view scene) {
    if (!enter(player, kGames, "GameLobby")) return false;
    player.tap(lobbyButton);
    return awaitScene(player, scene);
}

}  // namespace qb::Route
