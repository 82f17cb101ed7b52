/*
 * Shares out indices through one atomic counter, with the calling thread working beside the
 * others.
 */
#include "bake/base/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace bake {

void parallelFor(size_t count, unsigned threads, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::atomic<bool> failed = false;
    std::exception_ptr failure;
    const auto drain = [&] {
        for (size_t i; !failed && (i = next++) < count;) {
            try {
                work(i);
            } catch (...) {
                // Only the thread that first sets the flag stores its exception, so there is a
                // single writer.
                if (!failed.exchange(true)) failure = std::current_exception();
            }
        }
    };
    {
        // Leaving this block joins the threads, which makes it sound to read the failure below.
        std::vector<std::jthread> others;
        while (others.size() + 1 < std::min<size_t>(threads, count)) others.emplace_back(drain);
        drain();
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace bake
