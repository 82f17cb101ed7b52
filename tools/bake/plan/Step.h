#pragma once

#include <functional>
#include <vector>

#include "bake/base/Files.h"

namespace bake {

/// The folders that hold what a step's needs made, in their order.
using Inputs = std::vector<fs::path>;

/// A piece of work whose result is a folder of files, and depends on nothing but its key.
struct Step {
    using Make = std::function<void(const fs::path& out, const Inputs& inputs)>;

    /// `facts` is all that `make` depends on besides `needs`. The first names the recipe and its
    /// version, which goes up whenever the recipe's result changes.
    Step(const std::vector<std::string_view>& facts, std::vector<Step> needs, Make make);
    Step() = default;

    std::string key;
    std::vector<Step> needs;
    Make make;
    std::string source;  ///< The file to blame for a failure, if there is one.
};

}  // namespace bake
