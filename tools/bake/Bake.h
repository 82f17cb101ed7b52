#pragma once

#include "bake/base/Files.h"

namespace bake {

struct Options {
    fs::path content;
    fs::path out;
    fs::path cache;
    std::string only;  ///< Bake only the manifests whose path has this in it.
    unsigned threads = 1;
};

/// Brings the asset tree up to date with every manifest, and tells how many steps had to be made.
/// A broken source throws, and leaves the tree as it was.
size_t bakeAll(const Options& options);

}  // namespace bake
