#pragma once

#include <cstdint>
#include <memory>

#include "drive/Places.h"
#include "platform/base/Log.h"

namespace qb {

/// The monkey, put into one place on one device again and again, and brought back to the menu
/// each time. What it saves lasts from one launch to the next.
class Toddler {
public:
    Toddler(const Place& place, const Device& device, std::uint64_t seed);

    /// Until the toddler has had that long; the ways in and out do not count.
    Status play(int seconds);

private:
    void launch();
    Status visit();
    Status check() const;

    const Place& place_;
    TempDir folder_;
    Options options_;
    Random random_;
    LogCapture log_;
    std::unique_ptr<Player> player_;
    int secondsLeft_ = 0;
};

}  // namespace qb
