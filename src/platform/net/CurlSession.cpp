/*
 * Runs HTTP transfers on one libcurl multi handle, calling libcurl through functions looked up at
 * run time. add creates a Transfer, which sets up an easy handle and joins it to the multi handle;
 * advance drives them all, tells them of ended transfers and collects the outcomes; wait sleeps
 * between rounds. A request that can't be set up isn't reported by add: its error comes out of the
 * next advance, like any other outcome.
 */
#include "platform/net/CurlSession.h"

#include <chrono>
#include <optional>

#include <curl/curl.h>
#include <poll.h>

#include "platform/base/SharedLibrary.h"

namespace qb {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long kMostRedirects = 5;
// A silent server causes no event, so wait must return this often for takeOutcome to notice a
// stall.
constexpr int kStallCheckMs = 100;

// Members are initialised in the order they are declared: the library comes first because the
// imports need it, and usable last because it calls one of them.
struct Curl {
    SharedLibrary library{"libcurl.so.4"};

    QB_IMPORT(library, curl_global_init);
    QB_IMPORT(library, curl_easy_init);
    QB_IMPORT(library, curl_easy_setopt);
    QB_IMPORT(library, curl_easy_getinfo);
    QB_IMPORT(library, curl_easy_strerror);
    QB_IMPORT(library, curl_easy_cleanup);
    QB_IMPORT(library, curl_multi_init);
    QB_IMPORT(library, curl_multi_add_handle);
    QB_IMPORT(library, curl_multi_remove_handle);
    QB_IMPORT(library, curl_multi_perform);
    QB_IMPORT(library, curl_multi_info_read);
    QB_IMPORT(library, curl_multi_poll);
    QB_IMPORT(library, curl_multi_cleanup);

    bool usable = library.complete() && curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
};

// The static is built on the first call, once even if threads race for it, and so the library
// isn't loaded before a session needs it.
const Curl& curl() {
    static const Curl functions;
    return functions;
}

}  // namespace

class CurlSession::Transfer {
public:
    // A null multi handle leaves easy_ null as well, and the request then fails with the message
    // below. libcurl keeps the address of this object for receive, so a Transfer must not move;
    // the session holds it by pointer.
    Transfer(CURLM* multi, const std::string& url, const HttpOptions& options)
        : multi_(multi), easy_(multi ? curl().curl_easy_init() : nullptr), options_(options) {
        if (!easy_ || !configure(url) || curl().curl_multi_add_handle(multi_, easy_) != CURLM_OK) {
            failure_ = "libcurl is missing or can't make this request";
        }
    }

    ~Transfer() {
        if (!easy_) return;
        // libcurl wants an easy handle taken off its multi handle before it is cleaned up.
        curl().curl_multi_remove_handle(multi_, easy_);
        curl().curl_easy_cleanup(easy_);
    }

    void noteEnd(const CURLMsg& message) {
        if (message.msg == CURLMSG_DONE && message.easy_handle == easy_) {
            code_ = message.data.result;
        }
    }

    /// Nothing while the transfer runs.
    std::optional<Result<Bytes>> takeOutcome() {
        // This goes first because a body that is too large also makes libcurl report a write
        // error, which would say less.
        if (failure_) return Error{failure_};
        if (!code_) {
            // Only body data resets lastHeard_. Looking up the name, connecting and waiting for
            // headers all count against stallTime, from the moment the transfer was made.
            if (Clock::now() - lastHeard_ < options_.stallTime) return std::nullopt;
            return Error{"The server has stalled"};
        }
        if (*code_ != CURLE_OK) return Error{curl().curl_easy_strerror(*code_)};
        long status = 0;
        curl().curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        // Whole-number division lets 200 to 299 through; 304 gives 3 and is an error.
        if (status / 100 != 2) return Error{"HTTP status " + std::to_string(status)};
        return std::move(body_);
    }

private:
    template <class T>
    bool set(CURLoption option, T value) {
        // The parentheses keep a curl macro of the same name from being expanded. The function is
        // variadic, so the value's type must be exactly what the option expects: 1L, not 1.
        return (curl().curl_easy_setopt)(easy_, option, value) == CURLE_OK;
    }

    bool configure(const std::string& url) {
        // Without this, ending a transfer waits for its name look-up.
        set(CURLOPT_QUICK_EXIT, 1L);
        // One refused option fails the request, so it never runs without one of these limits. The
        // result of the option above is ignored, as that one only saves time.
        return set(CURLOPT_URL, url.c_str()) && set(CURLOPT_PROTOCOLS_STR, "http,https") &&
               set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https") && set(CURLOPT_FOLLOWLOCATION, 1L) &&
               set(CURLOPT_MAXREDIRS, kMostRedirects) && set(CURLOPT_SSL_VERIFYPEER, 1L) &&
               set(CURLOPT_SSL_VERIFYHOST, 2L) && set(CURLOPT_NOSIGNAL, 1L) &&
               set(CURLOPT_TIMEOUT_MS, static_cast<long>(options_.totalTime.count())) &&
               set(CURLOPT_WRITEFUNCTION, &receive) && set(CURLOPT_WRITEDATA, this);
    }

    static std::size_t receive(char* data, std::size_t, std::size_t size, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // Checked before the insert, so the body never outgrows the limit; one of exactly
        // largestBody bytes still passes. Returning fewer bytes than were offered makes libcurl
        // end the transfer.
        if (self.body_.size() + size > self.options_.largestBody) {
            self.failure_ = "File too large";
            return 0;
        }
        self.body_.insert(self.body_.end(), data, data + size);
        self.lastHeard_ = Clock::now();
        return size;
    }

    CURLM* multi_;
    CURL* easy_;
    HttpOptions options_;
    Bytes body_;
    Clock::time_point lastHeard_ = Clock::now();
    std::optional<CURLcode> code_;
    const char* failure_ = nullptr;
};

CurlSession::CurlSession() : multi_(curl().usable ? curl().curl_multi_init() : nullptr) {}

CurlSession::~CurlSession() {
    // The transfers detach themselves from the multi handle, so they must go before it does. Left
    // to the member's own destructor, they would go after it.
    transfers_.clear();
    if (multi_) curl().curl_multi_cleanup(multi_);
}

void CurlSession::add(std::uint64_t id, const std::string& url, const HttpOptions& options) {
    transfers_[id] = std::make_unique<Transfer>(multi_, url, options);
}

void CurlSession::remove(std::uint64_t id) {
    transfers_.erase(id);
}

std::map<std::uint64_t, Result<Bytes>> CurlSession::advance() {
    // Without a multi handle this part is skipped, but the loop below still hands out the
    // failures.
    if (int count = 0; multi_) {
        curl().curl_multi_perform(multi_, &count);
        while (const CURLMsg* message = curl().curl_multi_info_read(multi_, &count)) {
            for (const auto& [id, transfer] : transfers_) transfer->noteEnd(*message);
        }
    }
    std::map<std::uint64_t, Result<Bytes>> ended;
    for (const auto& [id, transfer] : transfers_) {
        if (auto outcome = transfer->takeOutcome()) ended.emplace(id, std::move(*outcome));
    }
    // Removed in a second pass, since erasing during the loop above would invalidate its iterator.
    for (const auto& [id, outcome] : ended) remove(id);
    return ended;
}

void CurlSession::wait(int wakeFd) {
    if (transfers_.empty()) {
        // With no transfers there is nothing to time, so only wakeFd ends this sleep.
        pollfd wake{.fd = wakeFd, .events = POLLIN};
        ::poll(&wake, 1, -1);
    } else {
        curl_waitfd wake{.fd = wakeFd, .events = CURL_WAIT_POLLIN};
        curl().curl_multi_poll(multi_, &wake, 1, kStallCheckMs, nullptr);
    }
}

}  // namespace qb
