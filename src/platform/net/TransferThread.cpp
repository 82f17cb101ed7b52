/*
 * Runs a CurlSession on a thread of its own. Callers leave jobs and abandoned ids in containers
 * under mutex_ and write to wakeFd_; serve picks them up, drives the session and puts results in
 * finished_ until takeFinished collects them. The session itself is touched by that thread alone,
 * so it needs no lock.
 */
#include "platform/net/TransferThread.h"

#include <utility>

#include <sys/eventfd.h>
#include <unistd.h>

#include "platform/net/CurlSession.h"

namespace qb {
namespace {

constexpr std::size_t kMostAtOnce = 6;

}  // namespace

TransferThread::TransferThread()
    : wakeFd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      thread_([this](const std::stop_token& stop) { serve(stop); }) {}

TransferThread::~TransferThread() {
    // The order matters: the stop must be visible before the wake, or the thread could go back to
    // sleep, and the thread must have ended before its descriptor is closed.
    thread_.request_stop();
    wake();
    thread_.join();
    ::close(wakeFd_);
}

void TransferThread::start(Job job) {
    const std::lock_guard lock(mutex_);
    waiting_.emplace(job.id, std::move(job));
    wake();
}

void TransferThread::abandon(std::uint64_t id) {
    const std::lock_guard lock(mutex_);
    // A job still waiting is simply dropped; any other id goes to the thread, where removing an
    // unknown one does nothing.
    if (waiting_.erase(id) == 0) abandoned_.insert(id);
    wake();
}

TransferThread::Finished TransferThread::takeFinished() {
    const std::lock_guard lock(mutex_);
    return std::exchange(finished_, {});
}

void TransferThread::serve(const std::stop_token& stop) {
    CurlSession session;
    while (!stop.stop_requested()) {
        // Abandoned transfers go first, which frees their places for waiting jobs.
        for (const std::uint64_t id : takeAbandoned()) session.remove(id);
        while (session.size() < kMostAtOnce) {
            const auto job = takeWaiting();
            if (!job) break;
            session.add(job->id, job->url, job->options);
        }
        // When something has ended, the loop goes round without sleeping, so that the freed places
        // are filled at once.
        if (Finished ended = session.advance(); !ended.empty()) {
            const std::lock_guard lock(mutex_);
            finished_.merge(ended);
        } else {
            session.wait(wakeFd_);
            // Reading resets the counter, so many wakes cost one round. A wake sent before the
            // wait began leaves the descriptor readable and isn't lost.
            eventfd_t wakes = 0;
            ::eventfd_read(wakeFd_, &wakes);
        }
    }
}

std::optional<TransferThread::Job> TransferThread::takeWaiting() {
    const std::lock_guard lock(mutex_);
    if (waiting_.empty()) return std::nullopt;
    return std::move(waiting_.extract(waiting_.begin()).mapped());
}

std::set<std::uint64_t> TransferThread::takeAbandoned() {
    const std::lock_guard lock(mutex_);
    return std::exchange(abandoned_, {});
}

void TransferThread::wake() const {
    ::eventfd_write(wakeFd_, 1);
}

}  // namespace qb
