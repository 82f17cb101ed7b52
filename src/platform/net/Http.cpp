/*
 * Sends web addresses to the transfer thread and reads other addresses as files on a worker.
 * Either way the request waits in requests_ under its id until complete takes it out and runs its
 * callback. poll delivers what the thread has finished, then sweeps out requests that nobody wants
 * any more.
 */
#include "platform/net/Http.h"

#include <algorithm>

#include "platform/base/Ref.h"
#include "platform/base/Workers.h"
#include "platform/net/TransferThread.h"
#include "platform/net/Url.h"
#include "platform/storage/Files.h"

namespace qb {
namespace {

namespace fs = std::filesystem;

bool isWebAddress(const std::string& url) {
    // A null character would cut the address short once it is passed on as a C string.
    return (hasScheme(url, "http://") || hasScheme(url, "https://")) && url.find('\0') == url.npos;
}

Result<Bytes> readFileAddress(const std::string& url, const HttpOptions& options) {
    const auto file = pathOfFileUrl(url);
    const auto folder = pathOfFileUrl(options.fileFolder);
    if (!file || !folder) return Error{"Not an address that may be fetched"};

    // Links are resolved first, so that none leads out of the folder.
    std::error_code error;
    const fs::path realFolder = fs::canonical(*folder, error);
    // A second call would overwrite the first error, so it is made only if the folder was
    // resolved.
    const fs::path realFile = error ? fs::path() : fs::canonical(*file, error);
    if (error) return Error{error.message()};
    // If a link in /data/app leads to /etc/x, the relative path is ../../etc/x, which shows that
    // it leaves the folder.
    const auto path = pathBeneath(realFolder, realFile.lexically_relative(realFolder).native());
    return path ? readFile(*path, options.largestBody) : Error{path.error()};
}

}  // namespace

// The handle given to the caller cancels by lapsing this owner, which wanted then sees through
// notCancelled.
struct Http::Request : Owner {
    Completion done;
    bool onTheWeb = false;
    Lifetime notCancelled = lifetime();

    bool wanted() const { return done && notCancelled.alive(); }
};

Http::Http() = default;
Http::~Http() = default;

HttpRequest Http::get(const std::string& url, const HttpOptions& options, Completion done) {
    const std::uint64_t id = nextId_++;
    Request& request = *(requests_[id] = std::make_unique<Request>());
    request.done = std::move(done);
    request.onTheWeb = isWebAddress(url);

    if (request.onTheWeb) {
        if (!transfers_) transfers_ = std::make_unique<TransferThread>();
        transfers_->start({id, url, options});
    } else {
        // The address and options are copied into the job, as the caller's references may be gone
        // by the time it runs.
        workers().run(
            &request, [url, options] { return readFileAddress(url, options); },
            [this, id](Result<Bytes> body) { complete(id, std::move(body)); });
    }
    return HttpRequest(&request);
}

void Http::poll() {
    if (requests_.empty()) return;
    if (transfers_) {
        for (auto& [id, body] : transfers_->takeFinished()) complete(id, std::move(body));
    }
    // This follows the callbacks so that requests they cancel are swept out in the same call. A
    // web request implies that transfers_ exists, since get creates it first.
    std::erase_if(requests_, [this](const auto& entry) {
        const auto& [id, request] = entry;
        if (request->wanted()) return false;
        if (request->onTheWeb) transfers_->abandon(id);
        return true;
    });
}

bool Http::busy() const {
    return std::ranges::any_of(requests_, [](const auto& entry) {
        return entry.second->onTheWeb && entry.second->wanted();
    });
}

void Http::complete(std::uint64_t id, Result<Bytes> body) {
    const DeferredFree deferred;
    // The request leaves the map before its callback runs, so the callback can add requests
    // freely, and entry keeps it alive meanwhile. An id that has already been swept out finds
    // nothing, and its body is dropped.
    const auto entry = requests_.extract(id);
    if (entry && entry.mapped()->wanted()) entry.mapped()->done(std::move(body));
}

}  // namespace qb
