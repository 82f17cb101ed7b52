#pragma once

#include <cstdint>

#include "platform/base/Service.h"

namespace qb {

/// A small seeded generator (SplitMix64) that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From 0 inclusive to 1 exclusive.
    double next() {
        std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return static_cast<double>((z ^ (z >> 31)) >> 11) * 0x1.0p-53;
    }

    double between(double low, double high) { return low + next() * (high - low); }

    /// A whole number from 0 to `count` - 1.
    int below(int count) { return static_cast<int>(next() * count); }

private:
    std::uint64_t state_;
};

/// The one generator that the app draws from.
class RandomSource : public Random, public Service<RandomSource> {
public:
    using Random::Random;
};

inline Random& rng() {
    return RandomSource::current();
}

}  // namespace qb
