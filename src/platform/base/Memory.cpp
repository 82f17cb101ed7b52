/*
 * Tunes glibc's allocator and reads the process's memory use from the kernel.
 */
#include "platform/base/Memory.h"

#include <fstream>

#include <malloc.h>
#include <unistd.h>

namespace qb {

void keepOneHeap() {
    mallopt(M_ARENA_MAX, 1);
}

void returnFreedMemory() {
    malloc_trim(0);
}

std::size_t privateMemoryBytes() {
    std::size_t total = 0;
    std::size_t resident = 0;
    std::size_t shared = 0;
    std::ifstream("/proc/self/statm") >> total >> resident >> shared;
    // The counts are in pages: 300 resident and 100 shared at 4096 bytes give 819200.
    return (resident - shared) * sysconf(_SC_PAGESIZE);
}

}  // namespace qb
