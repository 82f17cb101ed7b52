/*
 * Answers GET requests on the loopback address from a table of functions kept by path. The public
 * methods put a function in the table; the server's threads look it up, note the path and run it.
 * A mutex guards the table, the noted paths and the stopping flag. Answers that wait do so in
 * pause(), which the destructor cuts short so that the listening thread can be joined.
 */
#include "support/LoopbackServer.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace qb {
namespace {

using namespace std::chrono_literals;
using httplib::DataSink;
using httplib::Response;

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kType = "application/octet-stream";

// Subject and issuer are the same name, and the key signs its own certificate. The signature
// covers the other fields, so it comes last. The certificate is valid from an hour ago to an hour
// ahead.
std::unique_ptr<httplib::Server> selfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"),
                                                                  EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::State {
    using Answer = std::function<void(Response&)>;

    std::unique_ptr<httplib::Server> server;
    std::string origin;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::map<std::string, Answer> answers;
    std::vector<std::string> requests;

    void set(const std::string& path, Answer answer) {
        const std::lock_guard lock(mutex);
        answers[path] = std::move(answer);
    }

    // Notes the path even when it has no answer. Returns a copy, so that the answer runs without
    // the lock: a stalled one waits in pause(), which takes the same mutex.
    Answer answerTo(const std::string& path) {
        const std::lock_guard lock(mutex);
        requests.push_back(path);
        if (answers.contains(path)) return answers[path];
        return [](Response& response) { response.status = 404; };
    }

    /// False as soon as the server is stopping.
    bool pause(std::chrono::milliseconds time) {
        std::unique_lock lock(mutex);
        // The predicate also catches a stop that came before the wait began.
        return !stopped.wait_for(lock, time, [this] { return stopping; });
    }
};

LoopbackServer::LoopbackServer(Security security) : state_(std::make_unique<State>()) {
    ::setenv("no_proxy", kHost, 1);

    const bool secure = security == Security::SelfSigned;
    state_->server = secure ? selfSignedServer() : std::make_unique<httplib::Server>();
    httplib::Server& server = *state_->server;
    server.set_keep_alive_max_count(1);  // an idle connection would hold up the destructor
    server.Get(".*", [this](const httplib::Request& request, Response& response) {
        state_->answerTo(request.path)(response);
    });
    // Binding here, before the thread starts, settles the port, so url() works once the
    // constructor returns.
    state_->origin = std::string(secure ? "https://" : "http://") + kHost + ":" +
                     std::to_string(server.bind_to_any_port(kHost));
    state_->thread = std::thread([&server] { server.listen_after_bind(); });
    // A stop that came before the listening began would be missed.
    while (!server.is_running()) std::this_thread::yield();
}

// The flag is set under the lock, so no waiting answer can miss it between its test and its sleep.
// The join comes last, since a stalled answer has to return before the listening thread can end.
LoopbackServer::~LoopbackServer() {
    {
        const std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    state_->stopped.notify_all();
    state_->server->stop();
    state_->thread.join();
}

std::string LoopbackServer::url(const std::string& path) const {
    return state_->origin + path;
}

void LoopbackServer::serve(const std::string& path, std::string body, int status) {
    // The body stays in the function and is copied into each response, so the path can be asked
    // for again.
    state_->set(path, [body = std::move(body), status](Response& response) {
        response.status = status;
        response.set_content(body, kType);
    });
}

void LoopbackServer::redirect(const std::string& path, std::string target) {
    state_->set(
        path, [target = std::move(target)](Response& response) { response.set_redirect(target); });
}

void LoopbackServer::stall(const std::string& path) {
    // The wait is cut short when the server stops, so a stalled request does not hold up the
    // destructor.
    state_->set(path, [this](Response&) { state_->pause(24h); });
}

void LoopbackServer::cutShort(const std::string& path, std::string start) {
    // Taken before start is moved from. For a start of 4 bytes, 5 are promised; once 4 are sent,
    // false ends the response and the client finds the body incomplete.
    const std::size_t promised = start.size() + 1;
    const auto send = [start = std::move(start)](std::size_t, std::size_t, DataSink& sink) {
        sink.write(start.data(), start.size());
        return false;
    };
    state_->set(path, [send, promised](Response& response) {
        response.set_content_provider(promised, kType, send);
    });
}

void LoopbackServer::sendEndlessly(const std::string& path, std::string piece) {
    const auto send = [this, piece = std::move(piece)](std::size_t, DataSink& sink) {
        // Turns false when the write fails or the server is stopping, which ends the response.
        return sink.write(piece.data(), piece.size()) && state_->pause(2ms);
    };
    state_->set(path,
                [send](Response& response) { response.set_chunked_content_provider(kType, send); });
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

std::string LoopbackServer::deadUrl(const std::string& path) {
    return std::string("http://") + kHost + ":1" + path;
}

}  // namespace qb
