#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace qb {

/// What a request may do. Its times are real ones, whatever the frame clock says.
struct HttpOptions {
    /// The address of the only folder beneath which `file:` addresses are read. Unless it is itself
    /// a `file:` address, none are.
    std::string fileFolder;

    std::size_t largestBody = 2 << 20;

    /// How long the server may send nothing.
    std::chrono::milliseconds stallTime = std::chrono::seconds(10);

    /// The end for a server that only ever drips.
    std::chrono::milliseconds totalTime = std::chrono::minutes(2);
};

}  // namespace qb
