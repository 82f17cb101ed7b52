#pragma once

#include <cstddef>

namespace qb {

/// Makes every thread allocate from one heap. Otherwise each would keep a heap of its own, with
/// what its decodes and drawing freed, long after the scene that needed them has gone.
void keepOneHeap();

/// Hands freed memory back to the system; the allocator would keep that of large pictures.
void returnFreedMemory();

/// The memory in use that this process shares with no other.
std::size_t privateMemoryBytes();

}  // namespace qb
