#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/base/Bytes.h"
#include "platform/base/Callback.h"
#include "platform/base/Result.h"
#include "platform/base/Service.h"
#include "platform/net/HttpOptions.h"

namespace qb {

class TransferThread;

/// A handle to a request. Dropping it leaves the request running.
class HttpRequest {
public:
    HttpRequest() = default;
    explicit HttpRequest(Owner* request) : request_(request) {}

    /// The callback will not come. Does nothing once the request is over.
    void cancel() {
        if (request_) request_->lapseAll();
    }

private:
    Weak<Owner> request_;
};

/// The HTTP client. It costs nothing until the first web request, and no frame ever waits for it.
class Http : public Service<Http> {
public:
    /// Receives the body, or the reason why there is none. Nothing is logged here.
    using Completion = Callback<Result<Bytes>>;

    Http();
    ~Http();

    /// Fetches an http or https address, following redirects to those alone and checking
    /// certificates, or a `file:` address that the options allow. Any status but success is an
    /// error. `done` comes once, between frames; the request ends when its owner goes.
    ///
    ///     request_ = http().get(url, {.fileFolder = folder}, {this, &Sync::received});
    HttpRequest get(const std::string& url, const HttpOptions& options, Completion done);

    /// Runs the callbacks that are due. Call it once a frame.
    void poll();

    /// True while a web request is open.
    bool busy() const;

private:
    struct Request;

    void complete(std::uint64_t id, Result<Bytes> body);

    std::map<std::uint64_t, std::unique_ptr<Request>> requests_;
    std::uint64_t nextId_ = 1;
    std::unique_ptr<TransferThread> transfers_;
};

inline Http& http() {
    return Http::current();
}

}  // namespace qb
