#pragma once

#include <csignal>

#include <sys/resource.h>

namespace qb {

/// While it lives no file can grow beyond `room` bytes, so writes fail part way. Unlike a folder's
/// permissions, this also stops root.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 8) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &oldLimit_);
        const rlimit limit{room, oldLimit_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &oldLimit_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    void (*oldHandler_)(int);
    rlimit oldLimit_{};
};

}  // namespace qb
