#pragma once

#include <malloc.h>

namespace qb {

/// Hands freed memory back to the system; the allocator would keep that of large pictures.
inline void returnFreedMemory() {
    malloc_trim(0);
}

}  // namespace qb
