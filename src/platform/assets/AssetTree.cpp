/*
 * Resolves relative paths beneath the root, reads and lists the files there, and keeps one list of
 * what could not be had. That list has no lock, so reports must not come from two threads at once.
 */
#include "platform/assets/AssetTree.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/storage/Files.h"

namespace qb {

namespace fs = std::filesystem;

Result<fs::path> AssetTree::pathOf(std::string_view path) const {
    return pathBeneath(root_, path);
}

bool AssetTree::exists(std::string_view path) const {
    const auto place = pathOf(path);
    return place && isTaken(*place);
}

Result<Bytes> AssetTree::read(std::string_view path) {
    const auto place = pathOf(path);
    auto bytes = place ? readFile(*place) : Error{place.error()};
    if (!bytes) reportMissing(path, bytes.error());
    return bytes;
}

std::vector<std::string> AssetTree::list(std::string_view path) const {
    const auto place = pathOf(path);
    if (!place) return {};
    std::error_code error;
    if (fs::is_regular_file(*place, error)) return {std::string(path)};

    std::vector<std::string> files;
    // Errors go into `error` instead of being thrown, so a folder that is not there gives an empty
    // list.
    for (fs::recursive_directory_iterator entry(*place, error), end; entry != end;
         entry.increment(error)) {
        if (entry->path().filename().native().starts_with('.')) {
            entry.disable_recursion_pending();
        } else if (entry->is_regular_file(error)) {
            files.push_back(entry->path().lexically_relative(root_));
        }
    }
    std::ranges::sort(files);
    return files;
}

void AssetTree::reportMissing(std::string_view name, std::string_view reason) {
    // A second report of a name is dropped, even with another reason.
    if (std::ranges::find(missing_, name) != missing_.end()) return;
    std::string line = "Missing asset '" + missing_.emplace_back(name) + "'";
    if (!reason.empty()) line.append(": ").append(reason);
    logError(line);
}

// Only the last extension goes: "menu/bg.big.png" becomes "bg.big". Folders don't count, so files
// of the same name in two folders share it.
std::string assetName(std::string_view path) {
    return fs::path(path).stem();
}

}  // namespace qb
