#pragma once

#include <stdexcept>
#include <string>

namespace bake {

/// Something wrong with a source, in words meant for its author.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Runs `work`, and puts `place` in front of whatever goes wrong in it.
template <typename Work>
auto within(const std::string& place, Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw Error(place + ": " + error.what());
    }
}

}  // namespace bake
