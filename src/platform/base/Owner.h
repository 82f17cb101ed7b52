#pragma once

#include <memory>

namespace qb {

/// Tells whether an `Owner` is still there. A default one never was.
class Lifetime {
public:
    Lifetime() = default;
    explicit Lifetime(std::shared_ptr<const bool> alive) : alive_(std::move(alive)) {}

    bool alive() const { return alive_ && *alive_; }
    bool operator==(const Lifetime&) const = default;

private:
    std::shared_ptr<const bool> alive_;
};

/// Anything that listeners, tweens, delayed calls, clock entries and load completions are tied to.
/// They all lapse when their owner is gone, so none of them can dangle.
class Owner {
public:
    Owner() = default;
    virtual ~Owner() { lapseAll(); }
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    Lifetime lifetime() const {
        if (!alive_) alive_ = std::make_shared<bool>(true);
        return Lifetime(alive_);
    }

    /// Cancels everything tied to this owner so far; what is tied to it later lives on.
    void lapseAll() {
        if (alive_) *alive_ = false;
        alive_.reset();
    }

private:
    mutable std::shared_ptr<bool> alive_;
};

/// A pointer to an owner that reads null once the owner is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : object_(object), lifetime_(object ? object->lifetime() : Lifetime()) {}
    template <class U>
    Weak(const std::shared_ptr<U>& object) : Weak(object.get()) {}

    T* get() const { return lifetime_.alive() ? object_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return lifetime_.alive(); }

private:
    T* object_ = nullptr;
    Lifetime lifetime_;
};

}  // namespace qb
