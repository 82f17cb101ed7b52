/*
 * Reads, replaces and extends whole files through POSIX descriptors, and reports failures as
 * values. A replacement is built under a temporary name in the target's own folder and then
 * renamed over the target. The writer holds a lock on that temporary file, and `sweepTemporaries`
 * deletes just those whose lock it can take, which tells a leftover from a write in progress.
 * `pathBeneath` refuses names with the temporary prefix, so callers' files stay out of the sweep.
 */
#include "platform/storage/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qb {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryPrefix = ".half-written-";

// Owns one descriptor and closes it on destruction. It can't be copied, because two owners would
// close the same descriptor twice. Test it before use, as a failed open leaves -1.
class OpenFile {
public:
    // Without O_NONBLOCK, opening a pipe would wait for its other end.
    OpenFile(const fs::path& path, int flags)
        : fd_(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666)) {}
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    explicit operator bool() const { return fd_ >= 0; }
    int fd() const { return fd_; }

    // A single `::write` may take just part of the bytes or be interrupted by a signal, so this
    // goes on with the remainder. On false, some bytes may already be in the file, and `errno`
    // still holds the reason.
    bool write(ByteView bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = ::write(fd_, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) bytes = bytes.subspan(count);
        }
        return true;
    }

private:
    int fd_;
};

// Call this straight after the failure, before another system call can change `errno`.
Error lastError() {
    return {std::generic_category().message(errno)};
}

bool isTemporary(const fs::path& path) {
    return path.filename().native().starts_with(kTemporaryPrefix);
}

// The process number separates running processes, and the atomic counter separates threads. The
// check on disk is still needed, since a killed process with the same number may have left a file
// behind.
fs::path freshTemporary(const fs::path& folder) {
    static std::atomic<unsigned> count = 0;
    const std::string prefix = std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-";
    fs::path path;
    do {
        path = folder / (prefix + std::to_string(count++));
    } while (isTaken(path));
    return path;
}

Result<fs::path> makeFolderOf(const fs::path& path) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return Error{error.message()};
    return folder;
}

}  // namespace

Result<fs::path> pathBeneath(const fs::path& folder, std::string_view name) {
    const fs::path relative(name);
    const bool namesNothing = relative.lexically_normal() == "." || name.empty();
    const bool climbs =
        std::ranges::any_of(relative, [](const auto& part) { return part == ".."; });
    // A zero byte would cut the path short when it reaches the system as a C string. Any `..` part
    // is refused, even in `a/../b`, which would stay inside.
    if (namesNothing || name.find('\0') != name.npos || relative.is_absolute() || climbs ||
        isTemporary(relative)) {
        return Error{"Not a file name within the folder"};
    }
    return folder / relative;
}

Result<Bytes> readFile(const fs::path& path, std::size_t largest) {
    const OpenFile file(path, O_RDONLY);
    struct stat status {};
    // Asking the open descriptor, not the path, makes the type and size those of the very file
    // that is read, even if the path is replaced meanwhile.
    if (!file || ::fstat(file.fd(), &status) != 0) return lastError();
    if (!S_ISREG(status.st_mode)) return Error{"Not a regular file"};
    if (std::cmp_greater(status.st_size, largest)) return Error{"File too large"};

    Bytes bytes(status.st_size);
    for (std::size_t filled = 0; filled < bytes.size();) {
        const ssize_t count = ::read(file.fd(), bytes.data() + filled, bytes.size() - filled);
        if (count == 0) return Error{"The file shrank while it was read"};
        if (count < 0 && errno != EINTR) return lastError();
        if (count > 0) filled += count;
    }
    return bytes;
}

Status writeFile(const fs::path& path, ByteView bytes) {
    const auto folder = makeFolderOf(path);
    if (!folder) return Error{folder.error()};

    const fs::path temporary = freshTemporary(*folder);
    const OpenFile file(temporary, O_WRONLY | O_CREAT | O_EXCL);
    if (!file) return lastError();
    ::flock(file.fd(), LOCK_EX | LOCK_NB);  // keeps another process's sweep away

    // The order matters: the data must be on the disk before the rename makes it visible, or a
    // power cut could leave the new name on an incomplete file.
    if (!file.write(bytes) || ::fsync(file.fd()) != 0 ||
        ::rename(temporary.c_str(), path.c_str()) != 0) {
        // Saved before `::unlink`, which may overwrite `errno`.
        const Error error = lastError();
        ::unlink(temporary.c_str());
        return error;
    }
    // The new name survives a power cut only once its folder is synced too.
    if (const OpenFile listing(*folder, O_RDONLY | O_DIRECTORY); listing) ::fsync(listing.fd());
    return kOk;
}

Status appendFile(const fs::path& path, ByteView bytes) {
    if (const auto folder = makeFolderOf(path); !folder) return Error{folder.error()};
    const OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND);
    if (!file) return lastError();

    // The old size is the way back from a partial write. If 40 of 60 bytes reach a 100-byte file
    // before the disk fills, it is cut from 140 back to 100.
    const off_t oldSize = ::lseek(file.fd(), 0, SEEK_END);
    if (file.write(bytes)) return kOk;
    const Error error = lastError();
    return ::ftruncate(file.fd(), oldSize) == 0 ? error : lastError();
}

void sweepTemporaries(const fs::path& folder) {
    std::error_code error;
    // With an error code instead of exceptions, a missing folder gives the end iterator and the
    // loop does nothing.
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (!isTemporary(*entry)) continue;
        const OpenFile file(*entry, O_RDONLY);
        if (file && ::flock(file.fd(), LOCK_EX | LOCK_NB) == 0) ::unlink(entry->path().c_str());
    }
}

bool isTaken(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

}  // namespace qb
