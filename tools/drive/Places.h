#pragma once

#include <functional>
#include <span>
#include <string>

#include "drive/Player.h"
#include "platform/base/Result.h"

namespace qb {

/// Somewhere a child can be, and the way there by touch.
struct Place {
    enum class Devices { All, Fast, Slow };

    enum class Visit {
        OnTour,
        OnTheWay,     ///< to another place, so a tour need not come twice
        OnceALaunch,  ///< straight after a launch with the tutorial due
    };

    std::string name;

    /// From the menu or the launch; false if it does not get there.
    std::function<bool(Player&)> enter;
    Visit visit = Visit::OnTour;
    Devices devices = Devices::All;

    /// A child stays here for minutes, rather than for a touch or two.
    bool absorbing = false;

    bool existsOn(const Device& device) const;
};

std::span<const Place> places();

/// Goes through every scene, drawing each and leaving paint and scores behind, to the menu.
Status tour(Player& player);

}  // namespace qb
