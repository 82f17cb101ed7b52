#pragma once

#include <cassert>

namespace qb {

/// Base of a facility of which one is in use at a time. The `Runtime` owns them all; a unit test
/// makes just those it needs. Each facility's header has a short accessor, such as `tweens()`.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool exists() { return current_ != nullptr; }
    static T& current() {
        assert(current_ && "this facility has not been started");
        return *static_cast<T*>(current_);
    }

protected:
    Service() : outer_(current_) { current_ = this; }
    ~Service() { current_ = outer_; }

private:
    static inline Service* current_ = nullptr;
    Service* outer_;
};

}  // namespace qb
