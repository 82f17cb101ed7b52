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

/// Waits until the scene is the active one and takes touches; false if that does not come.
inline bool awaitScene(Player& player, std::string_view name) {
    return player.waitUntil(
        [&] { return player.sceneName() == name && player.scene()->touchable; });
}

/// From the launch, through the splash and a large menu button, into a scene.
inline bool enter(Player& player, Point menuButton, std::string_view scene) {
    if (!awaitScene(player, "Menu")) return false;
    player.tap(menuButton);
    return awaitScene(player, scene);
}

}  // namespace qb::Route
