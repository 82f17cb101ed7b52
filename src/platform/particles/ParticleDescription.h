#pragma once

#include <array>

#include "platform/assets/Xml.h"
#include "platform/base/Random.h"
#include "platform/geom/Point.h"

namespace qb {

/// What a ".pex" file says about its particles: they leave the emitter at an angle and a speed,
/// are pulled by gravity, and change evenly in size, turn and colour over their life.
/// Angles are degrees clockwise from the right, lengths are units, and colours run from 0 to 1.
struct ParticleDescription {
    /// A number that each particle draws anew, up to `variance` to either side.
    struct Varied {
        double value = 0;
        double variance = 0;

        double draw(Random& random) const { return value + random.between(-variance, variance); }
    };

    struct Appearance {
        Varied size;
        Varied rotation;
        std::array<Varied, 4> color;  ///< red, green, blue, alpha
    };

    /// What the file leaves out is 0, or white for a colour; an empty one emits nothing.
    static ParticleDescription fromXml(const pugi::xml_document& document);

    int maxParticles = 0;
    Varied lifeSpan;
    Varied offsetX;  ///< from the emitter
    Varied offsetY;
    Varied angle;
    Varied speed;
    Point gravity;
    Varied radialAcceleration;      ///< away from the emitter
    Varied tangentialAcceleration;  ///< clockwise around it
    Appearance start;
    Appearance finish;
};

}  // namespace qb
