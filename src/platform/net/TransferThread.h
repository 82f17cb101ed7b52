#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "platform/base/Bytes.h"
#include "platform/base/Result.h"
#include "platform/net/HttpOptions.h"

namespace qb {

/// Runs web transfers away from the frame thread, for even libcurl's non-blocking calls take longer
/// than a frame when they load the library or the certificates.
class TransferThread {
public:
    struct Job {
        std::uint64_t id = 0;
        std::string url;
        HttpOptions options;
    };
    using Finished = std::map<std::uint64_t, Result<Bytes>>;

    TransferThread();
    ~TransferThread();

    /// A few jobs run at a time; the others wait their turn, lowest id first.
    void start(Job job);
    void abandon(std::uint64_t id);
    Finished takeFinished();

private:
    void serve(const std::stop_token& stop);
    std::optional<Job> takeWaiting();
    std::set<std::uint64_t> takeAbandoned();
    void wake() const;

    std::mutex mutex_;
    std::map<std::uint64_t, Job> waiting_;
    std::set<std::uint64_t> abandoned_;
    Finished finished_;

    int wakeFd_;
    std::jthread thread_;
};

}  // namespace qb
