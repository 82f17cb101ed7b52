#pragma once

#include <memory>
#include <string>
#include <vector>

namespace qb {

/// A real HTTP server on a free loopback port. A path without an answer gives 404, and answers may
/// be changed while it runs.
class LoopbackServer {
public:
    /// `SelfSigned` speaks https with a certificate that nobody vouches for.
    enum class Security { None, SelfSigned };

    explicit LoopbackServer(Security security = Security::None);
    ~LoopbackServer();

    /// Paths begin with a slash.
    std::string url(const std::string& path = "/") const;

    void serve(const std::string& path, std::string body, int status = 200);
    void redirect(const std::string& path, std::string target);

    /// Takes the request and never answers it.
    void stall(const std::string& path);

    /// Promises a longer body than `start`, then hangs up.
    void cutShort(const std::string& path, std::string start);

    /// Sends `piece` every few milliseconds for ever, without naming a length.
    void sendEndlessly(const std::string& path, std::string piece);

    /// The paths asked for so far, in order of arrival.
    std::vector<std::string> requests() const;

    /// An address at which connections are refused.
    static std::string deadUrl(const std::string& path = "/");

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace qb
