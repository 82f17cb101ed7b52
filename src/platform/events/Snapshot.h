#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace qb {

/// A copy of a list that handlers may change while it is walked. Snapshots nest on one shared
/// stack, so taking one allocates nothing once the stack has grown. Frame thread only.
template <class T>
class Snapshot {
public:
    Snapshot() : first_(stack().size()) {}
    ~Snapshot() { stack().resize(first_); }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    void add(T item) {
        stack().push_back(std::move(item));
        ++size_;
    }

    std::size_t size() const { return size_; }

    /// By value: a nested snapshot may move the stack.
    T operator[](std::size_t index) const { return stack()[first_ + index]; }

private:
    static std::vector<T>& stack() {
        static std::vector<T> items;
        return items;
    }

    std::size_t first_;
    std::size_t size_ = 0;
};

}  // namespace qb
