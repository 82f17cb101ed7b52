#pragma once

#include <optional>

#include "drive/Player.h"

namespace qb {

/// Does what a parent would to get from any state to the menu: looks, and presses what leads out.
/// True once the menu has answered a touch. The app must be in the foreground with no finger down.
bool returnToMenu(Player& player);

/// Where the button is that leaves the scene, if one shows.
std::optional<Point> wayOut(const State& state);

}  // namespace qb
