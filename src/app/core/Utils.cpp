/*
 * Passes file work on to the app's storage and turns each failure into a log line and a plain
 * result, so that callers need no error handling. Text is saved by way of `saveBinaryFile` and so
 * fails in the same manner. `appFileExists` alone asks the asset tree.
 */
#include "app/core/Utils.h"

#include "app/core/App.h"
#include "platform/assets/AssetTree.h"
#include "platform/storage/Storage.h"

namespace qb::Utils {

bool saveBinaryFile(ByteView bytes, const std::string& fileName) {
    const Status saved = storage().write(fileName, bytes);
    if (!saved) App::Log("Failed to save file '" + fileName + "'. " + saved.error());
    return static_cast<bool>(saved);
}

bool saveStringFile(std::string_view text, const std::string& fileName) {
    return saveBinaryFile(asBytes(text), fileName);
}

// An empty file and a failed load both give "". A caller that must tell them apart can ask
// `fileExists`.
std::string loadStringFile(const std::string& fileName) {
    const Result<Bytes> bytes = storage().read(fileName);
    if (bytes) return std::string(asText(*bytes));
    App::Log("Failed to load file '" + fileName + "'. " + bytes.error());
    return {};
}

void deleteFile(const std::string& fileName) {
    if (const Status deleted = storage().remove(fileName); !deleted) {
        App::Log("Failed to delete file '" + fileName + "'. " + deleted.error(), true);
    }
}

bool fileExists(const std::string& name) {
    return storage().exists(name);
}

bool appFileExists(const std::string& name) {
    return assetTree().exists(name);
}

}  // namespace qb::Utils
