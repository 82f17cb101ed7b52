#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace qb {

struct Error {
    std::string message;
};

/// A value, or the reason why there is none.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Error error) : error_(std::move(error.message)) {}

    explicit operator bool() const { return value_.has_value(); }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    const std::string& error() const { return error_; }

private:
    std::optional<T> value_;
    std::string error_;
};

/// The result of work that yields no value.
using Status = Result<std::monostate>;
inline constexpr std::monostate kOk;

}  // namespace qb
