#pragma once

#include <cstddef>

namespace qb {

/// Hands freed memory back to the system; the allocator would keep that of large pictures.
void returnFreedMemory();

/// The memory in use that this process shares with no other.
std::size_t privateMemoryBytes();

}  // namespace qb
