/*
 * Replaces the global operator new and delete with malloc and free, so that each thread counts the
 * allocations it makes.
 */
#include <cstdlib>
#include <new>

#include "Bench.h"

namespace {

thread_local std::int64_t count = 0;

}  // namespace

void* operator new(std::size_t size) {
    ++count;
    // malloc may return null for zero bytes, which would look like a failure.
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

std::int64_t qb::bench::allocations() {
    return count;
}
