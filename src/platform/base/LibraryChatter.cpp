/*
 * Points standard error at a file in memory and, on destruction, puts it back and traces what was
 * collected. If either descriptor cannot be had, standard error is left alone.
 */
#include "platform/base/LibraryChatter.h"

#include <string>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/base/Log.h"

namespace qb {
namespace {

constexpr std::size_t kLongestChatter = 8 << 10;

}  // namespace

LibraryChatter::LibraryChatter()
    : standardError_(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)),
      collected_(standardError_ < 0 ? -1 : ::memfd_create("chatter", MFD_CLOEXEC)) {
    if (collected_ >= 0) ::dup2(collected_, STDERR_FILENO);
}

LibraryChatter::~LibraryChatter() {
    if (collected_ >= 0) {
        ::dup2(standardError_, STDERR_FILENO);
        std::string text(kLongestChatter, '\0');
        // Reads from offset 0, since the writes left the file's own position at the end.
        const ssize_t length = ::pread(collected_, text.data(), text.size(), 0);
        if (length > 0) trace(text.substr(0, text.find_last_not_of('\n', length - 1) + 1));
        ::close(collected_);
    }
    if (standardError_ >= 0) ::close(standardError_);
}

}  // namespace qb
