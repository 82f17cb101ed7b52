#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/base/Bytes.h"
#include "platform/base/Result.h"
#include "platform/base/Service.h"

namespace qb {

/// The application-storage directory, made on the first write. Names are relative to it, and one
/// that would leave it fails like any other file error.
///
/// Nothing here logs. Only the caller knows whether a failure is news (a page that was never saved
/// is not), so the caller writes the one log line, in its own words, ending in `error()`.
class Storage : public Service<Storage> {
public:
    explicit Storage(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return folder_; }

    /// For work on another thread, with the functions of `Files.h`.
    Result<std::filesystem::path> pathOf(std::string_view name) const;

    bool exists(std::string_view name) const;
    Result<Bytes> read(std::string_view name) const;

    /// Replaces the file in one step; a failure keeps the old one.
    Status write(std::string_view name, ByteView bytes);

    /// A file that is not there is a failure.
    Status remove(std::string_view name);

    /// Moves a file that can't be read out of the way of the next write, and gives its new name:
    /// "NAME.unreadable-1", or the next number that is free.
    Result<std::string> setAside(std::string_view name);

private:
    std::filesystem::path folder_;
};

inline Storage& storage() {
    return Storage::current();
}

}  // namespace qb
