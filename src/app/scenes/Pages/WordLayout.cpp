/*
 * Lays words out in two passes: the first gives each word a line and an offset, the second centres
 * the lines once their full widths are known.
 */
#include "app/scenes/Pages/WordLayout.h"

#include <algorithm>
#include <array>

namespace qb {
namespace {

constexpr int kLines = 4;
constexpr double kColumnLeft = 315;
constexpr double kColumnWidth = 765;
constexpr double kLineSpacing = 30;

// By the last line in use: fewer lines start lower.
constexpr std::array<double, kLines> kFirstLineY{60, 50, 40, 40};

struct Slot {
    int line;
    double x;
};

}  // namespace

std::vector<std::optional<Point>> PositionWords(std::span<const double> widths) {
    std::array<double, kLines> used{};
    std::array<bool, kLines> closed{};
    int lastLine = 0;

    const auto place = [&](double width) -> std::optional<Slot> {
        for (int line = 0; line < kLines; ++line) {
            // A word of 765 or more fits no line and gets no slot, but later words are still
            // tried.
            if (closed[line] || used[line] + width >= kColumnWidth) continue;
            // Closing the line above keeps the reading order. If a word of 80 finds 700 used, it
            // moves down, and a following word of 30 can't slip back up.
            if (line > 0) closed[line - 1] = true;
            lastLine = std::max(lastLine, line);
            const Slot slot{line, used[line]};
            used[line] += width;
            return slot;
        }
        return std::nullopt;
    };
    std::vector<std::optional<Slot>> slots;
    for (const double width : widths) slots.push_back(place(width));

    std::vector<std::optional<Point>> corners(slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]) continue;
        const auto [line, x] = *slots[i];
        corners[i] = Point{kColumnLeft + (kColumnWidth - used[line]) / 2 + x,
                           kFirstLineY[lastLine] + line * kLineSpacing};
    }
    return corners;
}

}  // namespace qb
