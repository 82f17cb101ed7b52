/*
 * Wraps three origins of bytes in one kind of reader, which a worker can call, and logs failures
 * by origin.
 */
#include "platform/assets/LoadSource.h"

#include <memory>

#include "platform/assets/AssetTree.h"
#include "platform/base/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Storage.h"

namespace qb {
namespace {

// The path is resolved before the worker runs, and an error in it is held back until the read, so
// both failures take one route.
LoadSource::Reader fileReader(Result<std::filesystem::path> path) {
    return [path = std::move(path)] { return path ? readFile(*path) : Error{path.error()}; };
}

}  // namespace

void LoadSource::reportFailure(const std::string& reason) const {
    if (isAsset_) {
        assetTree().reportMissing(path_, reason);
    } else {
        logError("Cannot load '" + path_ + "': " + reason);
    }
}

LoadSource fromAssets(const std::string& path) {
    return {path, fileReader(assetTree().pathOf(path)), true};
}

LoadSource fromStorage(const std::string& name) {
    return {name, fileReader(storage().pathOf(name))};
}

// Copies of the source share one buffer; a read copies it, so it can be repeated.
LoadSource fromBytes(const std::string& name, Bytes bytes) {
    return {name, [shared = std::make_shared<const Bytes>(std::move(bytes))] { return *shared; }};
}

}  // namespace qb
