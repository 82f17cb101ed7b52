#pragma once

#include "app/games/NutBoard/Jewel.h"
#include "platform/display/Sprite.h"

namespace qb {

/// The nuts of the board and how they move. Each is named after the cell that it belongs in, even
/// while it is still on its way there.
class NutPieces : public Sprite {
public:
    using Cell = NutGrid::Cell;
    using Move = NutGrid::Move;

    static constexpr double ITEMSIZE = 109;
    static constexpr double kSwapSeconds = 0.3;

    /// A nut's centre in this sprite, and also the corner of its cell on the board.
    static Point placeOf(Cell cell) { return {ITEMSIZE * cell.column, ITEMSIZE * cell.row}; }

    NutPieces(const AssetManager& assets, const NutGrid& grid);

    /// The cell must hold a nut.
    Jewel& at(Cell cell) const;

    void dropIn(Cell cell, int kind);
    void fall(Move move);
    void swap(Move move);

    /// The two nuts change places and spring back.
    void refuse(Move move);

private:
    Jewel& addJewel(Cell cell, int kind);

    const AssetManager& assets_;
};

}  // namespace qb
