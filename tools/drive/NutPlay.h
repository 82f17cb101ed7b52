#pragma once

#include <optional>

#include "app/games/NutBoard/NutGrid.h"
#include "drive/Player.h"

/// Plays the match-three game from what is on the screen, for tests and benchmarks.
namespace qb::NutPlay {

Point centreOf(NutGrid::Cell cell);

/// The board as it is shown, or nothing unless a nut rests in every cell and none makes a line.
std::optional<NutGrid> restingGrid(const State& state);

/// Waits for a board at rest; throws if none comes.
NutGrid awaitRest(Player& player);

/// Taps one nut and then the other.
void swap(Player& player, NutGrid::Move move);

/// Waits for the board, and for a rescramble if it needs one, and makes a valid swap.
void makeMove(Player& player);

}  // namespace qb::NutPlay
