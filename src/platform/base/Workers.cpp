/*
 * Hands work to a few threads and brings the results back to the frame thread. Submitting puts a
 * task in the locked waiting list and its future in the completions, which only the frame thread
 * touches; delivery takes completions from the front.
 */
#include "platform/base/Workers.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/base/Ref.h"

namespace qb {
namespace {

constexpr unsigned kMostThreads = 4;

struct Completion {
    Lifetime owner;
    std::future<void> worked;
    std::function<void()> done;

    bool ready() const {
        return !worked.valid() ||
               worked.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
};

}  // namespace

struct Workers::Pool {
    std::deque<Completion> completions;  // frame thread only

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::packaged_task<void()>> waiting;
    // Must stay the last member: members are destroyed in reverse order, so the threads are
    // stopped and joined while the mutex and the waiting list still exist.
    std::vector<std::jthread> threads;

    void serve(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // With tasks left, the wait returns true even on a stop request, so the second test is
        // what lets a thread quit early.
        while (wake.wait(lock, stop, [this] { return !waiting.empty(); }) &&
               !stop.stop_requested()) {
            auto task = std::move(waiting.front());
            waiting.pop_front();
            lock.unlock();
            task();
            // Frees what the work captured before the lock is taken again.
            task = {};
            lock.lock();
        }
    }
};

Workers::Workers() : pool_(std::make_unique<Pool>()) {
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1U, kMostThreads);
    for (unsigned i = 0; i < count; ++i) {
        pool_->threads.emplace_back(
            [pool = pool_.get()](const std::stop_token& stop) { pool->serve(stop); });
    }
}

Workers::~Workers() = default;

void Workers::submit(Lifetime owner, std::function<void()> work, std::function<void()> done) {
    std::packaged_task<void()> task(std::move(work));
    pool_->completions.push_back({std::move(owner), task.get_future(), std::move(done)});
    const std::lock_guard lock(pool_->mutex);
    pool_->waiting.push_back(std::move(task));
    pool_->wake.notify_one();
}

void Workers::post(const Owner* owner, std::function<void()> done) {
    pool_->completions.push_back({owner->lifetime(), {}, std::move(done)});
}

void Workers::deliver() {
    auto& completions = pool_->completions;
    // An unfinished entry at the front holds back later ones that are ready, which keeps the
    // order.
    for (auto due = completions.size(); due > 0 && completions.front().ready(); --due) {
        const DeferredFree deferred;
        Completion completion = std::move(completions.front());
        completions.pop_front();
        // Rethrows what the work threw, in which case `done` is skipped.
        if (completion.worked.valid()) completion.worked.get();
        if (completion.owner.alive()) completion.done();
    }
}

void Workers::wait() {
    for (const Completion& completion : pool_->completions) {
        if (completion.worked.valid()) completion.worked.wait();
    }
}

void Workers::finish() {
    wait();
    deliver();
}

bool Workers::idle() const {
    return pool_->completions.empty();
}

}  // namespace qb
