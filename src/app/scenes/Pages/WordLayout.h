#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/geom/Point.h"

namespace qb {

/// Sets words of the given widths in up to four centred lines of the reader box. Gives each word's
/// top-left corner, or nothing for a word that finds no room.
std::vector<std::optional<Point>> PositionWords(std::span<const double> widths);

}  // namespace qb
