#pragma once

#include <array>
#include <limits>
#include <vector>

#include "platform/display/AnimationClock.h"
#include "platform/display/DisplayObject.h"
#include "platform/particles/ParticleDescription.h"

namespace qb {

/// A stream of particles of one picture, drawn in one batch. It moves once it is on an
/// `AnimationClock`, and has no bounds, so it takes no touches.
///
///     auto sparkle = add<ParticleSystem>(assets.getXml("stars"), assets.getTexture("stars"));
///     clock.add(sparkle);
///     sparkle->emitter = {400, 300};
///     sparkle->start(2);
class ParticleSystem : public DisplayObject, public Animatable {
public:
    ParticleSystem(const Xml& description, Texture texture);

    /// Where new particles appear, in own coordinates. Those under way do not follow it.
    Point emitter;

    void start(double seconds = std::numeric_limits<double>::infinity()) { timeLeft_ = seconds; }

    /// The particles under way live out their time unless they are cleared.
    void stop(bool clearParticles = false);

    bool isEmitting() const { return timeLeft_ > 0; }
    int numParticles() const { return static_cast<int>(particles_.size()); }

    void advanceTime(double seconds) override;
    Rect boundsUnder(const Matrix& matrix) const override { return matrix.apply(Rect{}); }

protected:
    void paint(Painter& painter, const RenderState& state) override;

private:
    struct Look {
        double size;
        double rotation;
        std::array<double, 4> color;
    };

    struct Particle {
        Point origin;
        Point position;
        Point velocity;
        double radialAcceleration;
        double tangentialAcceleration;
        double lifeSpan;
        double age;
        Look first;
        Look last;
    };

    void emit(double seconds);
    Particle newParticle();
    Look drawLook(const ParticleDescription::Appearance& appearance);
    void move(Particle& particle, double seconds) const;

    ParticleDescription description_;
    Texture texture_;
    Random random_;  // its own, so that a decoration does not change how a seeded game goes
    std::vector<Particle> particles_;
    double timeLeft_ = 0;
    double due_ = 0;  // the part of a particle that is still to be emitted
};

}  // namespace qb
