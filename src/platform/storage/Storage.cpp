/*
 * Gives named access to the files of one folder. Each operation first turns its name into a path
 * with `pathOf`, so a refused name comes back as an error before the disk is touched, and the work
 * itself goes to the file functions. Construction also removes temporary files left by earlier
 * processes.
 */
#include "platform/storage/Storage.h"

#include <csignal>
#include <system_error>
#include <utility>

#include "platform/storage/Files.h"

namespace qb {

namespace fs = std::filesystem;

Storage::Storage(fs::path folder) : folder_(std::move(folder)) {
    // A limit on file size then fails the write instead of ending the app.
    std::signal(SIGXFSZ, SIG_IGN);
    sweepTemporaries(folder_);
}

Result<fs::path> Storage::pathOf(std::string_view name) const {
    return pathBeneath(folder_, name);
}

// A refused name counts as not existing.
bool Storage::exists(std::string_view name) const {
    const auto path = pathOf(name);
    return path && isTaken(*path);
}

Result<Bytes> Storage::read(std::string_view name) const {
    const auto path = pathOf(name);
    return path ? readFile(*path) : Error{path.error()};
}

Status Storage::write(std::string_view name, ByteView bytes) {
    const auto path = pathOf(name);
    return path ? writeFile(*path, bytes) : Error{path.error()};
}

Status Storage::remove(std::string_view name) {
    const auto path = pathOf(name);
    if (!path) return Error{path.error()};
    std::error_code error;
    // `fs::remove` returns false without an error when nothing was there, so that case needs its
    // own message.
    if (fs::remove(*path, error)) return kOk;
    return Error{error ? error.message() : "No such file or directory"};
}

Result<std::string> Storage::setAside(std::string_view name) {
    const auto path = pathOf(name);
    if (!path) return Error{path.error()};

    std::string newName;
    int number = 1;
    do {
        newName = std::string(name) + ".unreadable-" + std::to_string(number++);
    } while (exists(newName));

    std::error_code error;
    fs::rename(*path, folder_ / newName, error);
    if (error) return Error{error.message()};
    return newName;
}

}  // namespace qb
