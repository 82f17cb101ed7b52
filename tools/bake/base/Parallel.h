#pragma once

#include <cstddef>
#include <functional>

namespace bake {

/// Calls `work` with 0 to `count` - 1 on up to `threads` threads. The first failure stops the rest
/// from starting, and is thrown again here.
void parallelFor(size_t count, unsigned threads, const std::function<void(size_t)>& work);

}  // namespace bake
