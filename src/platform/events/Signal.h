#pragma once

#include <algorithm>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Ref.h"

namespace qb {

/// A typed list of callbacks, for reports that need not travel through the display tree.
template <class... Args>
class Signal {
public:
    template <class O, class F>
    void add(O* owner, F handler) {
        const Callback<Args...> callback(owner, handler);
        std::erase_if(callbacks_, [](const auto& other) { return !other; });
        const auto same = [&](const auto& other) { return callback.isSameAs(other); };
        if (std::ranges::none_of(callbacks_, same)) callbacks_.push_back(callback);
    }

    void removeAll() { callbacks_.clear(); }

    void dispatch(Args... args) const {
        const DeferredFree deferred;
        for (const auto& callback : std::vector(callbacks_)) callback(args...);
    }

private:
    std::vector<Callback<Args...>> callbacks_;
};

}  // namespace qb
