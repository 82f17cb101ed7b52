#pragma once

#include "platform/display/Image.h"

namespace qb {

/// One flying picture of a burst, centred on its position.
class TexturedParticle : public Image {
public:
    TexturedParticle(Texture picture, Point velocity, double lifeSpan = 2)
        : Image(std::move(picture)), velocity(velocity), lifeSpan(lifeSpan) {
        centrePivot();
    }

    Point velocity;   ///< units a second
    double lifeSpan;  ///< seconds left
    bool fadeOut = false;
    bool rotate = false;
    bool suddenSlow = false;
};

}  // namespace qb
