#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/net/Http.h"

namespace qb {

struct Download {
    std::string name;
    Bytes bytes;
};

/// Fetches several files side by side, all or nothing. Its downloads end when it goes.
class DownloadQueue : public Owner {
public:
    /// A longer queue fails without fetching anything.
    static constexpr std::size_t kMostFiles = 128;

    /// Receives the files in the order of `add`, or the first error, which ends the others.
    using Completion = Callback<Result<std::vector<Download>>>;

    explicit DownloadQueue(HttpOptions options = {}) : options_(std::move(options)) {}

    void add(std::string name, std::string url);

    /// Fetches what has been added, in place of a load that still runs. `done` comes once, between
    /// frames, also for an empty queue, and may destroy the queue. Nothing is logged here.
    void load(Completion done);

    /// The callback will not come.
    void cancel() { lapseAll(); }

private:
    struct Wanted {
        std::string name;
        std::string url;
    };

    void received(std::size_t index, Result<Bytes> body);
    void finish(Result<std::vector<Download>> outcome);

    HttpOptions options_;
    std::vector<Wanted> wanted_;
    std::vector<Download> downloads_;
    std::size_t remaining_ = 0;
    Completion done_;
};

}  // namespace qb
