/*
 * Gives access to the app's version, text files, stored files and images. Every image address is
 * first turned into a LoadSource, whose read function hides whether the bytes come from the web, a
 * file or the asset tree. decode then takes over, so all three share one path for decoding,
 * success and failure.
 */
#include "app/support/AppFiles.h"

#include "app/Quillbury.h"
#include "app/core/Utils.h"
#include "platform/assets/AssetTree.h"
#include "platform/assets/LoadSource.h"
#include "platform/base/PerRun.h"
#include "platform/base/Workers.h"
#include "platform/net/Http.h"
#include "platform/net/Url.h"
#include "platform/raster/ImageCodec.h"
#include "platform/storage/Files.h"

namespace qb::clsSupport {
namespace {

constexpr std::size_t kLargestDownload = 32 << 20;

/// Owns the loads that are under way.
struct ImageLoads : Owner {};

// Reading and decoding both happen inside the work given to the workers. The lambdas hold copies
// of the source and the callback, since they outlive this call. Either the failure is reported or
// the callback runs, never both.
void decode(const LoadSource& source, const ImageLoaded& loaded) {
    const auto work = [source]() -> Result<BitmapData> {
        const Result<Bytes> bytes = source.read();
        return bytes ? decodeImage(*bytes) : Error{bytes.error()};
    };
    workers().run(&perRun<ImageLoads>(), work, [source, loaded](Result<BitmapData> image) {
        if (!image) return source.reportFailure(image.error());
        loaded(make<BitmapData>(std::move(*image)), source.path());
    });
}

}  // namespace

std::string getAppVersion() {
    return Quillbury::getAppVersion();
}

Result<std::string> ReadTextFile(const std::string& fileName) {
    const Result<Bytes> bytes = assetTree().read(fileName);
    if (!bytes) return Error{bytes.error()};
    return std::string(asText(*bytes));
}

bool FileExists(const std::string& fileName) {
    return Utils::fileExists(fileName);
}

// A missing file is passed over without a call to delete it.
void DeleteFile(const std::string& fileName) {
    if (FileExists(fileName)) Utils::deleteFile(fileName);
}

void LoadExternalImage(const std::string& address, const ImageLoaded& loaded) {
    if (hasScheme(address, "http://") || hasScheme(address, "https://")) {
        // The body may hold an error instead of bytes. It is handed on as the result of the read,
        // so decode reports it.
        const auto received = [address, loaded](Result<Bytes> body) {
            decode({address, [body = std::move(body)] { return body; }}, loaded);
        };
        http().get(address, {.largestBody = kLargestDownload}, {&perRun<ImageLoads>(), received});
    } else if (const auto path = pathOfFileUrl(address)) {
        decode({address, [path] { return readFile(*path); }}, loaded);
    } else {
        decode(fromAssets(address), loaded);
    }
}

}  // namespace qb::clsSupport
