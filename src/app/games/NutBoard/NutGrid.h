#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/base/Random.h"

namespace qb {

/// The rules of match-three: which kind of nut lies where, what is a line, and what falls next.
class NutGrid {
public:
    static constexpr int kSize = 6;
    static constexpr int gemCount = 5;
    static constexpr int kEmpty = -1;

    /// Rows run from the top, columns from the left.
    struct Cell {
        int row = 0;
        int column = 0;

        Cell operator+(Cell step) const { return {row + step.row, column + step.column}; }
        bool operator==(const Cell&) const = default;
        bool isNeighbourOf(Cell other) const;
    };

    struct Move {
        Cell from;
        Cell to;

        bool operator==(const Move&) const = default;
    };

    using Kinds = std::array<std::array<int, kSize>, kSize>;

    /// An empty grid.
    NutGrid();
    explicit NutGrid(const Kinds& kinds) : gems_array(kinds) {}

    /// A full grid without a line. It need not hold a valid swap.
    static NutGrid deal(Random& random);

    /// `kEmpty` outside the grid too.
    int at(Cell cell) const;

    /// From the bottom row up, each from the left.
    std::vector<Cell> cellsOf(int kind) const;

    /// Exchanges two nuts if that makes a line, and tells whether it did.
    bool trySwap(Move swap);

    /// The valid swap that starts lowest and then rightmost; there, across rather than down.
    std::optional<Move> hint() const;

    /// Moves the lowest nut that has a gap beneath it down one row.
    std::optional<Move> fall();

    /// Puts a nut of any kind into the leftmost gap of the top row.
    std::optional<Cell> refill(Random& random);

    /// Every cell that is part of a line of three or more, once.
    std::vector<Cell> lines() const;

    void remove(Cell cell) { slot(cell) = kEmpty; }

private:
    int& slot(Cell cell) { return gems_array[cell.row][cell.column]; }

    /// How many nuts like the one in `cell` follow it in that direction.
    int reach(Cell cell, Cell step) const;
    bool inLineAlong(Cell cell, Cell step) const;
    bool inLine(Cell cell) const;

    Kinds gems_array;
};

}  // namespace qb
