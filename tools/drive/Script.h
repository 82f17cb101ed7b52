#pragma once

#include <iosfwd>
#include <string>

#include "platform/base/Result.h"

namespace qb {

class Player;

/// Plays one line of a script; `state` answers on `out`. A bad line has no effect but its error.
Status playLine(Player& player, const std::string& line, std::ostream& out);

}  // namespace qb
