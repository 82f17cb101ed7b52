#pragma once

#include <string>

namespace qb::Market {

/// Opens an app's page in this build's store; without an id, this app's own. The Nook store has no
/// links, so there it does nothing.
void Open(const std::string& id = {});

}  // namespace qb::Market
