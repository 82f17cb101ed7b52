/*
 * Checks the rules of the nut grid without a scene: dealing, finding lines, swapping, hinting,
 * falling and refilling, and then how points eaten turn into sizes. The hand-made boards come from
 * gridOf, whose background offers no swap, so the marks in the given rows decide the outcome. The
 * seeded games instead run the whole cycle of swap, removal, fall and refill, and judge the result
 * with a search of their own.
 */
#include <string_view>

#include <gmock/gmock.h>

#include "app/games/NutBoard/NutGrid.h"
#include "app/scenes/NutMatch/Appetite.h"

namespace qb {
namespace {

using Cell = NutGrid::Cell;
using Move = NutGrid::Move;

/// A grid in which no swap makes a line, overwritten from the top: a digit is a kind, a space a
/// gap, and a dot leaves the cell as it is. No other cell is of kind 4.
NutGrid gridOf(std::vector<std::string_view> rows) {
    NutGrid::Kinds kinds;
    // Missing rows are filled up with dots. A row that is given must be kSize characters long,
    // because it is indexed without a check.
    rows.resize(NutGrid::kSize, "......");
    for (int row = 0; row < NutGrid::kSize; ++row) {
        for (int column = 0; column < NutGrid::kSize; ++column) {
            const char mark = rows[row][column];
            // Modulo 4, neighbours in the background differ by 1 across and by 2 down, so no two
            // that touch are alike. Row 1, column 3 gives (2 + 3) % 4 = 1, beside 0 and 2 and
            // below a 3.
            kinds[row][column] = mark == '.'   ? (2 * row + column) % 4
                                 : mark == ' ' ? NutGrid::kEmpty
                                               : mark - '0';
        }
    }
    return NutGrid(kinds);
}

/// Looks for itself, so that a fault in the grid's own search cannot hide.
bool isFullAndWithoutLine(const NutGrid& grid) {
    for (int row = 0; row < NutGrid::kSize; ++row) {
        for (int column = 0; column < NutGrid::kSize; ++column) {
            const int kind = grid.at({row, column});
            const auto same = [&](int down, int across) {
                return grid.at({row + down, column + across}) == kind;
            };
            // Looking right and down is enough, since a line is found from its first cell. The
            // look reaches two cells past the edge, so it relies on at() answering there with
            // something that equals no kind.
            if (kind < 0 || kind >= NutGrid::gemCount) return false;
            if ((same(0, 1) && same(0, 2)) || (same(1, 0) && same(2, 0))) return false;
        }
    }
    return true;
}

TEST(NutGridTest, SeededGamesStartAndSettleWithoutAHoleOrALine) {
    for (int seed = 0; seed < 300; ++seed) {
        Random random(seed);
        NutGrid grid = NutGrid::deal(random);
        ASSERT_TRUE(isFullAndWithoutLine(grid)) << "seed " << seed;
        for (int move = 0; move < 25; ++move) {
            const auto swap = grid.hint();
            if (swap) {
                ASSERT_TRUE(grid.trySwap(*swap));
                ASSERT_GE(grid.lines().size(), 3u);
            } else {
                // Without a swap the game goes on from a default grid, which the loop below must
                // also bring to a full board.
                grid = {};
            }
            do {
                // A refill is tried only when nothing can fall. New nuts may form lines of their
                // own, so the outer loop repeats until a settled board has none.
                for (const Cell cell : grid.lines()) grid.remove(cell);
                while (grid.fall() || grid.refill(random)) continue;
            } while (!grid.lines().empty());
            ASSERT_TRUE(isFullAndWithoutLine(grid)) << "seed " << seed << ", move " << move;
        }
    }
}

TEST(NutGridTest, CountsEachCellOfALineOnce) {
    struct Case {
        const char* shape;
        std::vector<std::string_view> rows;
        std::size_t cells;
    };
    // The shared nut of the cross counts once: 3 across + 3 down - 1 = 5. In "round the edge" the
    // three nuts follow one another in reading order but lie in two rows, so they make no line.
    const std::vector<Case> cases{
        {"two and one", {"44.4.."}, 0},
        {"gaps", {"   ..."}, 0},
        {"round the edge", {"....44", "4....."}, 0},
        {"a row with a neighbour", {"444...", "4....."}, 3},
        {"a column", {".....4", ".....4", ".....4", ".....4"}, 4},
        {"a cross", {".4....", "444...", ".4...."}, 5},
        {"two lines", {"4444..", "......", "...444"}, 7},
    };
    for (const auto& [shape, rows, cells] : cases) {
        EXPECT_EQ(gridOf(rows).lines().size(), cells) << shape;
    }
}

TEST(NutGridTest, ASwapHoldsOnlyIfEitherNutMakesALine) {
    NutGrid grid = gridOf({"44.4.."});
    EXPECT_FALSE(grid.trySwap({{0, 3}, {0, 4}}));
    EXPECT_EQ(grid.at({0, 3}), 4);
    // The swap is tried on a copy, so that the same swap with its ends exchanged starts from the
    // same board. The nut that completes the line is named second here and first below.
    EXPECT_TRUE(NutGrid(grid).trySwap({{0, 2}, {0, 3}}));
    EXPECT_TRUE(grid.trySwap({{0, 3}, {0, 2}}));
    EXPECT_EQ(grid.at({0, 2}), 4);
}

TEST(NutGridTest, TheHintIsTheLowestThenRightmostSwapAndAcrossBeforeDown) {
    EXPECT_EQ(gridOf({}).hint(), std::nullopt);
    // Swapping the first two cells would also make a line, in columns 1 to 3, but the swap further
    // right wins. On the next board the swap in row 3 beats the one in row 0.
    EXPECT_EQ(gridOf({"4.44.4"}).hint(), (Move{{0, 4}, {0, 5}}));
    EXPECT_EQ(gridOf({"..44.4", "......", "......", "44....", "..4..."}).hint(),
              (Move{{3, 2}, {4, 2}}));
    // Cell {0, 2} can take its third 4 from the right or from below, and the one from the right is
    // preferred.
    EXPECT_EQ(gridOf({"44.4..", "..4..."}).hint(), (Move{{0, 2}, {0, 3}}));
}

TEST(NutGridTest, SettlesFromTheBottomLeftOneRowAtATime) {
    Random random(1);
    // One call moves one nut by one cell. The gaps in row 2 are filled from left to right before
    // the one in row 1, although that one lies further left.
    NutGrid grid = gridOf({"......", " .....", "... . "});
    EXPECT_EQ(grid.fall(), (Move{{1, 3}, {2, 3}}));
    EXPECT_EQ(grid.fall(), (Move{{1, 5}, {2, 5}}));
    EXPECT_EQ(grid.fall(), (Move{{0, 0}, {1, 0}}));

    // Gaps in the top row have nothing above them to fall, so refill fills them, one cell a call,
    // until it has none left to report.
    grid = gridOf({".. . ."});
    EXPECT_EQ(grid.fall(), std::nullopt);
    EXPECT_EQ(grid.refill(random), (Cell{0, 2}));
    EXPECT_EQ(grid.refill(random), (Cell{0, 4}));
    EXPECT_EQ(grid.refill(random), std::nullopt);
}

TEST(AppetiteTest, GrowsOneSizeForEveryTwentyPointsPassedAndCarriesTheRest) {
    Appetite appetite;
    // A size comes after the twentieth point, not with it: 20 leaves 0, and 21 gives 1. A meal
    // adds one size at most, so 45 points lead from 1 to 2, and what is left over lets the next 3
    // points reach size 3.
    const std::vector<std::pair<int, int>> pointsAndSize{{20, 0}, {1, 1}, {19, 1}, {45, 2}, {3, 3}};
    for (const auto& [points, size] : pointsAndSize) {
        appetite.eat(points);
        EXPECT_EQ(appetite.size(), size) << "after " << points;
    }
}

}  // namespace
}  // namespace qb
