#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/base/Owner.h"

namespace qb {

/// A method or lambda tied to an owner: calling it does nothing once the owner is gone.
/// The function may take the arguments or leave them all out.
///
///     Callback<int> a{this, &Scene::show};
///     Callback<int> b{this, [this] { hide(); }};
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class O, class F>
    Callback(O* owner, F function) : owner_(owner->lifetime()) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            method_ = std::bit_cast<MethodKey>(function);
            function_ = [owner, function]([[maybe_unused]] Args... args) {
                if constexpr (std::is_invocable_v<F, O*, Args...>) {
                    (owner->*function)(std::forward<Args>(args)...);
                } else {
                    (owner->*function)();
                }
            };
        } else if constexpr (std::is_invocable_v<F&, Args...>) {
            function_ = std::move(function);
        } else {
            function_ = [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    explicit operator bool() const { return owner_.alive(); }

    void operator()(Args... args) const {
        if (owner_.alive()) function_(std::forward<Args>(args)...);
    }

    bool isOwnedBy(const Owner& owner) const { return owner_ == owner.lifetime(); }

    /// True for the same method of the same owner. No lambda is the same as another.
    bool isSameAs(const Callback& other) const {
        return owner_ == other.owner_ && method_ != MethodKey{} && method_ == other.method_;
    }

private:
    using MethodKey = std::array<std::uintptr_t, 2>;

    Lifetime owner_;
    MethodKey method_{};
    std::function<void(Args...)> function_;
};

}  // namespace qb
