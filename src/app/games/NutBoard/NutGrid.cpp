/*
 * Holds the kinds of nut in a plain array and answers the board's questions about it, without
 * sprites or timing. The falling and refilling methods change one cell's nut per call and return
 * what they did, so the caller can show it before asking again. Searches follow fixed scan orders,
 * which decide which nut moves first and which hint is given. Line tests count equal neighbours
 * both ways from a cell and rely on at() giving kEmpty beyond the edge.
 */
#include "app/games/NutBoard/NutGrid.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace qb {
namespace {

using Cell = NutGrid::Cell;

constexpr int kSize = NutGrid::kSize;
constexpr int kShortestLine = 3;
constexpr Cell kLeft{0, -1};
constexpr Cell kRight{0, 1};
constexpr Cell kUp{-1, 0};
constexpr Cell kDown{1, 0};

// Lists the cells row by row, from the left. Entry 7 is row 1, column 1 from the top, or row 4,
// column 1 from the bottom.
constexpr auto scan(bool bottomUp) {
    std::array<Cell, kSize * kSize> cells;
    for (int i = 0; i < kSize * kSize; ++i) {
        cells[i] = {bottomUp ? kSize - 1 - i / kSize : i / kSize, i % kSize};
    }
    return cells;
}

constexpr auto kTopDown = scan(false);
constexpr auto kBottomUp = scan(true);

bool inside(Cell cell) {
    return cell.row >= 0 && cell.row < kSize && cell.column >= 0 && cell.column < kSize;
}

}  // namespace

bool NutGrid::Cell::isNeighbourOf(Cell other) const {
    return std::abs(row - other.row) + std::abs(column - other.column) == 1;
}

NutGrid::NutGrid() {
    for (auto& row : gems_array) row.fill(kEmpty);
}

NutGrid NutGrid::deal(Random& random) {
    NutGrid grid;
    for (const Cell cell : kTopDown) {
        // Cells to the right and below are still empty, so at most two of the five kinds can
        // complete a line, one across and one down. A fitting kind is therefore always left.
        do {
            grid.slot(cell) = random.below(gemCount);
        } while (grid.inLine(cell));
    }
    return grid;
}

int NutGrid::at(Cell cell) const {
    return inside(cell) ? gems_array[cell.row][cell.column] : kEmpty;
}

std::vector<Cell> NutGrid::cellsOf(int kind) const {
    std::vector<Cell> cells;
    for (const Cell cell : kBottomUp) {
        if (at(cell) == kind) cells.push_back(cell);
    }
    return cells;
}

// Does not check that the cells are neighbours; the caller must. A swap that makes no line is
// undone, which leaves the grid unchanged.
bool NutGrid::trySwap(Move swap) {
    if (!inside(swap.from) || !inside(swap.to)) return false;
    std::swap(slot(swap.from), slot(swap.to));
    if (inLine(swap.from) || inLine(swap.to)) return true;
    std::swap(slot(swap.from), slot(swap.to));
    return false;
}

std::optional<NutGrid::Move> NutGrid::hint() const {
    auto lastFirst = kTopDown;
    std::ranges::reverse(lastFirst);
    for (const Cell cell : lastFirst) {
        // Right and down are enough, since left and up would only repeat a pair from its other
        // end. A step off the grid is refused by trySwap.
        for (const Cell step : {kRight, kDown}) {
            const Move swap{cell, cell + step};
            // Tried on a copy, because a successful trySwap keeps its change.
            if (NutGrid(*this).trySwap(swap)) return swap;
        }
    }
    return std::nullopt;
}

std::optional<NutGrid::Move> NutGrid::fall() {
    for (const Cell cell : kBottomUp) {
        const Cell below = cell + kDown;
        // The check for inside is needed because at() calls the space below the bottom row empty
        // too. With nuts in rows 2 and 3 above two gaps, successive calls move 3 to 4, 4 to 5, 2
        // to 3 and 3 to 4.
        if (at(cell) != kEmpty && inside(below) && at(below) == kEmpty) {
            std::swap(slot(cell), slot(below));
            return Move{cell, below};
        }
    }
    return std::nullopt;
}

// Once fall() finds nothing, a column's gaps all lie at its top, so a full top row then means a
// full grid.
std::optional<Cell> NutGrid::refill(Random& random) {
    for (Cell cell; inside(cell); cell = cell + kRight) {
        if (at(cell) == kEmpty) {
            slot(cell) = random.below(gemCount);
            return cell;
        }
    }
    return std::nullopt;
}

std::vector<Cell> NutGrid::lines() const {
    std::vector<Cell> cells;
    for (const Cell start : kBottomUp) {
        for (const Cell step : {kLeft, kRight, kUp, kDown}) {
            if (!inLineAlong(start, step)) continue;
            for (Cell cell = start; at(cell) == at(start); cell = cell + step) {
                // Crossing lines share a cell: three across and three down that meet in a corner
                // give 5 cells, not 6. The order of finding counts as well, as the board shows the
                // points at the last one.
                if (std::ranges::find(cells, cell) == cells.end()) cells.push_back(cell);
            }
        }
    }
    return cells;
}

// Must not be called for an empty cell: the outside reads as kEmpty too, so the count would not
// stop at the edge. inLineAlong rules that out first.
int NutGrid::reach(Cell cell, Cell step) const {
    int count = 0;
    for (Cell next = cell + step; at(next) == at(cell); next = next + step) ++count;
    return count;
}

bool NutGrid::inLineAlong(Cell cell, Cell step) const {
    if (at(cell) == kEmpty) return false;
    // A nut with one like it on either side gives 1 + 1 + 1 = 3, so the middle of a line is found
    // as well as its ends.
    return reach(cell, {-step.row, -step.column}) + 1 + reach(cell, step) >= kShortestLine;
}

bool NutGrid::inLine(Cell cell) const {
    return inLineAlong(cell, kRight) || inLineAlong(cell, kDown);
}

}  // namespace qb
