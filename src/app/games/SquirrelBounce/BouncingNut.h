#pragma once

#include "app/games/SquirrelBounce/NutFlight.h"
#include "platform/display/Image.h"

namespace qb {

/// The picture of a nut, which follows its flight.
class BouncingNut : public Image {
public:
    BouncingNut(const NutType& type, Texture picture, int rotationDirection, double scale);

    const NutType& nutType() const { return flight_.nutType; }
    NutFlight::Outcome step(double seconds, const NutFlight::Strips& strips);

private:
    NutFlight flight_;
};

}  // namespace qb
