#pragma once

#include "drive/Route.h"

/// Ways round the coloring books, which their tests and benchmarks share. The points suit both.
namespace qb::Route::Coloring {

inline constexpr Point kPaint{215, 590};
inline constexpr Point kStickers{310, 590};
inline constexpr Point kHome{215, 675};
inline constexpr Point kPages{310, 675};
inline constexpr Point kZoom{1131, 56};  ///< and the trash
inline constexpr Point kHelp{683, 30};

/// In the tool tray.
inline constexpr Point kBrush{495, 665};
inline constexpr Point kCrayon{635, 665};
inline constexpr Point kChalk{785, 665};
inline constexpr Point kSpray{925, 665};
inline constexpr Point kBucket{1080, 665};

/// In a palette and in the page tray, before they are scrolled.
inline constexpr Point kEraser{410, 720};
inline constexpr Point kKnob{731, 625};
inline constexpr Point kFirstPage{480, 680};
inline constexpr Point kSecondPage{650, 680};

/// On the first page: the sky, its largest region, and a place in the tree's crown.
inline constexpr Point kSky{1130, 330};
inline constexpr Point kCrown{340, 90};

/// Taps, and waits for whatever slides or fades.
inline void press(Player& player, Point where) {
    player.tap(where);
    player.wait(1.1);
}

inline void chooseTool(Player& player, Point tool) {
    press(player, kPaint);
    press(player, tool);
}

inline bool awaitPage(Player& player) {
    return player.waitUntil([&] { return !player.state().says("Loading.."); });
}

inline bool open(Player& player) {
    return enter(player, kColoring, "ColoringBook") && awaitPage(player);
}

inline bool awaitSlowPage(Player& player) {
    return player.waitUntil([&] { return !player.state().shows("Loading."); });
}

/// The player must be on a slow device.
inline bool openSlow(Player& player) {
    return enter(player, kColoring, "Coloring_OldSchool") && awaitSlowPage(player);
}

}  // namespace qb::Route::Coloring
