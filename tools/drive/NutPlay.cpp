/*
 * Reads the match-three board from the names and centres of the images on show, and plays it by
 * tapping cells. restingGrid turns a state into a NutGrid, whose hint gives the move that makeMove
 * taps. Waiting is done by polling restingGrid.
 */
#include "drive/NutPlay.h"

#include <algorithm>
#include <cmath>

#include "app/games/NutBoard/NutPieces.h"

namespace qb::NutPlay {
namespace {

constexpr Point kFirstCentre{560, 105};
constexpr double kPatience = 60;

int indexAt(double offset) {
    const auto nearest = static_cast<int>(std::lround(offset / NutPieces::ITEMSIZE));
    // The clamp keeps the index on the board; restingGrid's distance test then turns away a nut
    // that lies outside it.
    return std::clamp(nearest, 0, NutGrid::kSize - 1);
}

}  // namespace

Point centreOf(NutGrid::Cell cell) {
    return kFirstCentre + NutPieces::placeOf(cell);
}

std::optional<NutGrid> restingGrid(const State& state) {
    NutGrid::Kinds kinds;
    for (auto& row : kinds) row.fill(NutGrid::kEmpty);
    for (const auto& [name, centre] : state.images) {
        const auto type = std::ranges::find(Jewel::kItemTypes, name);
        if (type == Jewel::kItemTypes.end()) continue;
        const Point offset = centre - kFirstCentre;
        const NutGrid::Cell cell{indexAt(offset.y), indexAt(offset.x)};
        // A nut off its cell's centre is still moving, so the whole board is refused.
        if (distance(centre, centreOf(cell)) > 0.01) return std::nullopt;
        kinds[cell.row][cell.column] = static_cast<int>(type - Jewel::kItemTypes.begin());
    }
    const NutGrid grid(kinds);
    if (!grid.cellsOf(NutGrid::kEmpty).empty() || !grid.lines().empty()) return std::nullopt;
    return grid;
}

NutGrid awaitRest(Player& player) {
    player.waitUntil([&] { return restingGrid(player.state()).has_value(); }, kPatience);
    // The outcome of the wait is not looked at: without a resting board, value() throws
    // std::bad_optional_access.
    return restingGrid(player.state()).value();
}

void swap(Player& player, NutGrid::Move move) {
    player.tap(centreOf(move.from));
    player.tap(centreOf(move.to));
}

void makeMove(Player& player) {
    // A resting board may have no move, so this goes on waiting until one with a hint appears.
    player.waitUntil([&] { return awaitRest(player).hint().has_value(); }, kPatience);
    swap(player, awaitRest(player).hint().value());
}

}  // namespace qb::NutPlay
