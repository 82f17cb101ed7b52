/*
 * Keeps one sprite for each nut and finds it by a name made from its row and column. Moves rename
 * the sprites at once and let tweens bring them to their places, so lookups agree with the grid
 * even while nuts are still sliding. The grid has already changed when the board calls for a fall,
 * a swap or a new nut.
 */
#include "app/games/NutBoard/NutPieces.h"

#include <utility>

#include "platform/tween/TweenEngine.h"

namespace qb {
namespace {

constexpr double kFallSeconds = 0.2;
constexpr double kSpringBackSeconds = 0.1;
constexpr double kEntryY = -50;

// Row 2, column 3 gives "2_3".
std::string nameOf(NutGrid::Cell cell) {
    return std::to_string(cell.row) + "_" + std::to_string(cell.column);
}

Tween& slide(Jewel& jewel, NutGrid::Cell to, double seconds) {
    const Point place = NutPieces::placeOf(to);
    return tweens().to(jewel, seconds, {.x = place.x, .y = place.y});
}

}  // namespace

NutPieces::NutPieces(const AssetManager& assets, const NutGrid& grid) : assets_(assets) {
    for (int kind = 0; kind < NutGrid::gemCount; ++kind) {
        for (const Cell cell : grid.cellsOf(kind)) addJewel(cell, kind);
    }
}

// The cell must hold a nut, as the result of the lookup is used unchecked.
Jewel& NutPieces::at(Cell cell) const {
    return static_cast<Jewel&>(*childByName(nameOf(cell)));
}

void NutPieces::dropIn(Cell cell, int kind) {
    Jewel& jewel = addJewel(cell, kind);
    jewel.y = kEntryY;
    slide(jewel, cell, kFallSeconds);
}

void NutPieces::fall(Move move) {
    Jewel& jewel = at(move.from);
    // The target must be a gap, or two nuts would share a name.
    jewel.name = nameOf(move.to);
    slide(jewel, move.to, kFallSeconds);
}

void NutPieces::swap(Move move) {
    Jewel& first = at(move.from);
    Jewel& second = at(move.to);
    // Both nuts are looked up before this, while their names still tell them apart.
    std::swap(first.name, second.name);
    slide(first, move.to, kSwapSeconds);
    slide(second, move.from, kSwapSeconds);
}

// Names stay as they are, since the grid refused the swap too; the way back is delayed until the
// way out is done.
void NutPieces::refuse(Move move) {
    for (const auto& [home, away] : {move, Move{move.to, move.from}}) {
        slide(at(home), away, kSwapSeconds);
        slide(at(home), home, kSpringBackSeconds).delay(kSwapSeconds);
    }
}

Jewel& NutPieces::addJewel(Cell cell, int kind) {
    const auto jewel = place<Jewel>(placeOf(cell), assets_, kind);
    jewel->name = nameOf(cell);
    return *jewel;
}

}  // namespace qb
