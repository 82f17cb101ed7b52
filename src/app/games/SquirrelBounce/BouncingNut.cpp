/*
 * Gives a NutFlight its picture: the flight works out the motion, and step copies the new place
 * and angle onto the image.
 */
#include "app/games/SquirrelBounce/BouncingNut.h"

#include <utility>

namespace qb {

BouncingNut::BouncingNut(const NutType& type, Texture picture, int rotationDirection, double scale)
    : Image(std::move(picture)),
      flight_{.nutType = type,
              .size = {width(), height()},
              .scale = scale,
              .rotationDirection = rotationDirection} {
    centrePivot();
    // The flight took its size above, before this scaling, because it applies the scale itself.
    setScale(scale);
    moveTo(flight_.position);
    touchable = false;
}

NutFlight::Outcome BouncingNut::step(double seconds, const NutFlight::Strips& strips) {
    const auto outcome = flight_.step(seconds, strips);
    moveTo(flight_.position);
    rotation = radians(flight_.rotation);
    return outcome;
}

}  // namespace qb
