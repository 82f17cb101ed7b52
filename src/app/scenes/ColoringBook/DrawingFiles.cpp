/*
 * Passes writes on to the storage and keeps in memory, by name, the bytes that could not be
 * written. First attempts and retries both go through store(), which also refuses to replace an
 * unreadable file that is still in the way.
 */
#include "app/scenes/ColoringBook/DrawingFiles.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/host/Application.h"
#include "platform/storage/Storage.h"

namespace qb {

DrawingFiles::DrawingFiles() {
    application().addEventListener(Application::DEACTIVATE, this, &DrawingFiles::retry);
}

DrawingFiles::~DrawingFiles() {
    retry();
}

bool DrawingFiles::write(const std::string& name, Bytes bytes) {
    if (!store(name, bytes)) {
        waiting_[name] = std::move(bytes);
        return false;
    }
    // Older bytes under this name have to go before the retry, which would otherwise write them
    // over the newer file.
    waiting_.erase(name);
    retry();
    return true;
}

const Bytes* DrawingFiles::waiting(const std::string& name) const {
    const auto found = waiting_.find(name);
    return found == waiting_.end() ? nullptr : &found->second;
}

void DrawingFiles::setAside(const std::string& name, const std::string& reason) {
    const Result<std::string> kept = storage().setAside(name);
    if (!kept) inTheWay_.insert(name);
    logError("Cannot read " + name + ": " + reason +
             (kept ? "; kept as " + *kept : "; nor move it: " + kept.error()));
}

bool DrawingFiles::store(const std::string& name, ByteView bytes) {
    // The move is tried again only if the file is marked and still there. If it fails, nothing is
    // written and the mark stays for the next attempt.
    const bool blocked =
        inTheWay_.contains(name) && storage().exists(name) && !storage().setAside(name);
    const Status written =
        blocked ? Error{"the unreadable file can't be moved"} : storage().write(name, bytes);
    if (!written) {
        logError("Cannot save " + name + ": " + written.error());
        return false;
    }
    inTheWay_.erase(name);
    return true;
}

void DrawingFiles::retry() {
    // What gets stored leaves the map, and a failure stays for the next retry.
    std::erase_if(waiting_, [this](const auto& file) { return store(file.first, file.second); });
}

}  // namespace qb
