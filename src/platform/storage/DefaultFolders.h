#pragma once

#include <filesystem>

namespace qb {

/// `quillbury` in `$XDG_DATA_HOME`, or in `~/.local/share` when that is not set.
std::filesystem::path defaultStorageFolder();

/// `Quillbury` in the user's pictures folder, whatever the desktop calls it.
std::filesystem::path defaultPhotoFolder();

}  // namespace qb
