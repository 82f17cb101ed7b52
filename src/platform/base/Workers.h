#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "platform/base/Owner.h"
#include "platform/base/Service.h"

namespace qb {

/// Threads for file reads and decoding. Completions run on the frame thread between frames, in the
/// order in which the work was asked for, and never inside the call that asked.
class Workers : public Service<Workers> {
public:
    Workers();
    ~Workers();

    /// Runs `work` on a worker, then hands its result to `done` unless the owner is gone by then.
    /// `work` must capture by value and touch nothing of the app.
    template <class Work, class Done>
    void run(const Owner* owner, Work work, Done done) {
        auto result = std::make_shared<std::optional<std::invoke_result_t<Work>>>();
        submit(
            owner->lifetime(),
            [result, work = std::move(work)]() mutable { result->emplace(work()); },
            [result, done = std::move(done)]() mutable { done(std::move(**result)); });
    }

    /// Runs `done` before the next frame, in line with the other completions.
    void post(const Owner* owner, std::function<void()> done);

    /// Runs the completions that are ready. Work that they start waits for the next call.
    void deliver();

    /// Waits for all work asked for so far.
    void wait();

    /// Waits, then delivers.
    void finish();

    bool idle() const;

private:
    struct Pool;

    void submit(Lifetime owner, std::function<void()> work, std::function<void()> done);

    std::unique_ptr<Pool> pool_;
};

inline Workers& workers() {
    return Workers::current();
}

}  // namespace qb
