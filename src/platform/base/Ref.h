#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "platform/base/Owner.h"

namespace qb {

template <class T>
using Ref = std::shared_ptr<T>;

/// While one of these lives, owners made by `make` are not freed but set aside until the outermost
/// one ends. Whatever calls app code holds one, so an object can be dropped in its own handler.
class DeferredFree {
public:
    DeferredFree();
    ~DeferredFree();
    DeferredFree(const DeferredFree&) = delete;
    DeferredFree& operator=(const DeferredFree&) = delete;

    /// What is tied to the owner lapses at once; its memory goes when that is safe.
    static void release(Owner* owner);
};

/// Makes a shared object. Always use it for display objects and other shared owners.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    if constexpr (std::is_base_of_v<Owner, T>) {
        return Ref<T>(new T(std::forward<Args>(args)...), &DeferredFree::release);
    } else {
        return std::make_shared<T>(std::forward<Args>(args)...);
    }
}

/// A parameter that takes `this`, a reference or a `Ref` alike, and does not own the object.
template <class T>
class Borrowed {
public:
    Borrowed(T* object) : object_(object) {}
    Borrowed(T& object) : object_(&object) {}
    template <class U>
    Borrowed(const Ref<U>& object) : object_(object.get()) {}

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }

private:
    T* object_;
};

}  // namespace qb
