#pragma once

#include <cstdio>
#include <cstdlib>

/// Ends the run, which makes the fuzzer keep the input.
inline void require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}
