#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/base/Service.h"

namespace qb {

/// Holds the state that outlives scenes but not the launch. Unlike a `static`, it starts afresh
/// when a test launches the app again in the same process.
class PerRunStore : public Service<PerRunStore> {
public:
    ~PerRunStore() { clear(); }

    template <class T>
    T& get() {
        static const char key = 0;
        for (const auto& [itsKey, state] : states_) {
            if (itsKey == &key) return *static_cast<T*>(state.get());
        }
        auto state = std::make_shared<T>();
        states_.emplace_back(&key, state);
        return *state;
    }

    /// Newest first, as statics go.
    void clear() {
        while (!states_.empty()) {
            const auto newest = std::move(states_.back());
            states_.pop_back();
        }
    }

private:
    std::vector<std::pair<const void*, std::shared_ptr<void>>> states_;
};

/// This launch's one `T`, made on first use.
template <class T>
T& perRun() {
    return PerRunStore::current().get<T>();
}

}  // namespace qb
