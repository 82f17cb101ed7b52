/*
 * Fetches a list of files and hands them over together, or the first error instead. load takes the
 * list that add has built and starts a request per file; received files each body under its index
 * and counts down remaining_. Both ways out lead through finish.
 */
#include "platform/net/DownloadQueue.h"

#include <utility>

#include "platform/base/Workers.h"

namespace qb {

void DownloadQueue::add(std::string name, std::string url) {
    wanted_.push_back({std::move(name), std::move(url)});
}

void DownloadQueue::load(Completion done) {
    // Callbacks of an earlier load must lapse first, or a late body would land among the new
    // downloads.
    cancel();
    done_ = std::move(done);
    downloads_.clear();
    const std::vector<Wanted> wanted = std::exchange(wanted_, {});
    remaining_ = wanted.size();

    if (wanted.empty()) {
        // Posted rather than called, so that done doesn't run inside load.
        workers().post(this, [this] { finish(std::vector<Download>()); });
    } else if (wanted.size() > kMostFiles) {
        workers().post(this, [this] { finish(Error{"Too many files"}); });
    } else {
        for (const auto& [name, url] : wanted) {
            const auto store = [this, index = downloads_.size()](Result<Bytes> body) {
                received(index, std::move(body));
            };
            downloads_.push_back({name});
            http().get(url, options_, {this, store});
        }
    }
}

void DownloadQueue::received(std::size_t index, Result<Bytes> body) {
    if (!body) return finish(Error{"'" + downloads_[index].name + "': " + body.error()});
    downloads_[index].bytes = std::move(*body);
    if (--remaining_ == 0) finish(std::move(downloads_));
}

void DownloadQueue::finish(Result<std::vector<Download>> outcome) {
    cancel();
    downloads_.clear();
    // done_ is emptied before the call, and nothing is touched after it, because the callback may
    // start another load or destroy the queue.
    std::exchange(done_, {})(std::move(outcome));
}

}  // namespace qb
