#pragma once

#include <cmath>
#include <utility>
#include <vector>

#include "platform/base/Random.h"

namespace qb::clsSupport {

/// From `min` up to `max + 1`, and rounded down if `precision` is 1. Equal bounds give that bound.
inline double randomEX(double min, double max, double precision = 1) {
    if (min == max) return min;
    const double number = rng().between(min, max + 1);
    return precision == 1 ? std::floor(number) : number;
}

/// Takes all the elements out of `array`, in random order.
template <class T>
std::vector<T> RandomizeArray(std::vector<T>& array) {
    std::vector<T> shuffled;
    while (!array.empty()) {
        const auto pick = array.begin() + static_cast<int>(randomEX(0, array.size() - 1.0));
        shuffled.push_back(std::move(*pick));
        array.erase(pick);
    }
    return shuffled;
}

}  // namespace qb::clsSupport
