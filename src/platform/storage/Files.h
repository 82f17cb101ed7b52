#pragma once

#include <filesystem>
#include <string_view>

#include "platform/base/Bytes.h"
#include "platform/base/Result.h"

// Whole-file operations. They are safe on any thread, never throw and never log.

namespace qb {

/// The place of `name` beneath `folder`. Fails for a name that would lead anywhere else.
Result<std::filesystem::path> pathBeneath(const std::filesystem::path& folder,
                                          std::string_view name);

/// Reads a regular file. A folder, pipe or device is an error, as is a file larger than `largest`,
/// which is refused before memory is spent on it.
Result<Bytes> readFile(const std::filesystem::path& path, std::size_t largest = 256 << 20);

/// Writes a temporary file, syncs it and renames it, making the folder if need be.
/// Whatever goes wrong, and whenever the process dies, the file is whole: old or new.
Status writeFile(const std::filesystem::path& path, ByteView bytes);

/// Adds all of `bytes` to the end of a file, or none of them. Does not wait for the disk.
Status appendFile(const std::filesystem::path& path, ByteView bytes);

/// Deletes what a killed process left half written in `folder`, but not a write in progress.
void sweepTemporaries(const std::filesystem::path& folder);

/// True for anything at `path`, a broken link included.
bool isTaken(const std::filesystem::path& path);

}  // namespace qb
