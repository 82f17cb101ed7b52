#pragma once

namespace qb {

/// Hands freed memory back to the system; the allocator would keep that of large pictures.
void returnFreedMemory();

}  // namespace qb
