/*
 * Simulates and draws a stream of particles. Each advanceTime moves the living particles, drops
 * the expired ones and then emits new ones while time is left on the emitter. A new particle draws
 * its whole course at birth, including its first and last look, so later frames need no more
 * random numbers. paint changes nothing in the system and works out the present look from age and
 * life span.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qb {

// One draw from rng() seeds the private generator. Room for the full number is reserved here, and
// emit never exceeds that number, so adding particles does not reallocate.
ParticleSystem::ParticleSystem(const Xml& description, Texture texture)
    : description_(ParticleDescription::fromXml(*description)),
      texture_(std::move(texture)),
      random_(rng().below(std::numeric_limits<int>::max())) {
    particles_.reserve(description_.maxParticles);
}

void ParticleSystem::stop(bool clearParticles) {
    // The fraction in due_ is dropped as well, so that a later start does not inherit it.
    timeLeft_ = due_ = 0;
    if (clearParticles) particles_.clear();
}

void ParticleSystem::advanceTime(double seconds) {
    // Expired particles go before emit counts the free room. New ones come last, so they are
    // painted once at age 0 before they first move.
    for (Particle& particle : particles_) move(particle, seconds);
    std::erase_if(particles_, [](const Particle& old) { return old.age >= old.lifeSpan; });
    // The last slice is cut to the time left, which brings timeLeft_ to exactly 0. An endless
    // stream stays at infinity.
    if (isEmitting()) emit(std::min(seconds, timeLeft_));
}

void ParticleSystem::emit(double seconds) {
    timeLeft_ -= seconds;
    // The emitter's time runs down even when nothing can be emitted; returning here avoids a
    // division by zero below.
    if (description_.lifeSpan.value <= 0) return;

    // At this rate the stream reaches its full number just as the first particles end.
    due_ += seconds * description_.maxParticles / description_.lifeSpan.value;
    // Limiting due_ to the free room keeps a full system from saving up a burst. With 100
    // particles living 2 seconds, a step of 0.05 seconds adds 2.5: two are made and 0.5 is carried
    // over.
    const double room = description_.maxParticles - numParticles();
    for (due_ = std::min(due_, room); due_ >= 1; --due_) {
        const Particle particle = newParticle();
        // The variance can bring a life span to 0 or below. Such a particle uses up its turn but
        // is not kept, as paint would divide 0 by 0.
        if (particle.lifeSpan > 0) particles_.push_back(particle);
    }
}

ParticleSystem::Particle ParticleSystem::newParticle() {
    const ParticleDescription& kind = description_;
    const double angle = radians(kind.angle.draw(random_));
    return {
        .origin = emitter,
        .position = emitter + Point{kind.offsetX.draw(random_), kind.offsetY.draw(random_)},
        .velocity = Point{std::cos(angle), std::sin(angle)} * kind.speed.draw(random_),
        .radialAcceleration = kind.radialAcceleration.draw(random_),
        .tangentialAcceleration = kind.tangentialAcceleration.draw(random_),
        .lifeSpan = kind.lifeSpan.draw(random_),
        .age = 0,
        .first = drawLook(kind.start),
        .last = drawLook(kind.finish),
    };
}

ParticleSystem::Look ParticleSystem::drawLook(const ParticleDescription::Appearance& appearance) {
    // Size and colour are limited at both ends of the life, so that all values between them are in
    // range too.
    Look look{std::max(appearance.size.draw(random_), 0.0), appearance.rotation.draw(random_)};
    for (std::size_t i = 0; i < look.color.size(); ++i) {
        look.color[i] = std::clamp(appearance.color[i].draw(random_), 0.0, 1.0);
    }
    return look;
}

void ParticleSystem::move(Particle& particle, double seconds) const {
    const Point offset = particle.position - particle.origin;
    // A particle exactly at its origin has no outward direction. Zero avoids dividing by a length
    // of 0 and leaves gravity alone to act.
    const Point outwards = offset == Point{} ? offset : offset / offset.length();
    const Point around{-outwards.y, outwards.x};
    const Point acceleration = description_.gravity + outwards * particle.radialAcceleration +
                               around * particle.tangentialAcceleration;
    // The velocity changes first and the position uses the new one, so the path depends slightly
    // on the length of the steps.
    particle.velocity += acceleration * seconds;
    particle.position += particle.velocity * seconds;
    particle.age += seconds;
}

void ParticleSystem::paint(Painter& painter, const RenderState& state) {
    if (texture_.empty()) return;
    for (const Particle& particle : particles_) {
        const Look& first = particle.first;
        const Look& last = particle.last;
        // advanceTime has removed particles whose age reached their life span, so t starts at 0
        // and stays below 1.
        const double t = particle.age / particle.lifeSpan;
        const auto channel = [&](int i) { return std::lerp(first.color[i], last.color[i], t); };
        const auto byte = [&](int i) {
            return static_cast<unsigned>(std::lround(channel(i) * 255));
        };

        RenderState own = state;
        // Alpha travels through the render state; the tint carries only red, green and blue.
        own.alpha *= channel(3);
        // The rectangle below is centred on the origin, so the particle turns about its own middle
        // before it is moved into place.
        own.matrix = Matrix::rotation(radians(std::lerp(first.rotation, last.rotation, t)))
                         .then(Matrix::translation(particle.position.x, particle.position.y))
                         .then(state.matrix);
        const double width = std::lerp(first.size, last.size, t);
        // The size is the width, and the height follows the picture: a 64 by 32 texture at size 10
        // is 5 high.
        const double height = width * texture_.height() / texture_.width();
        painter.draw(texture_, {-width / 2, -height / 2, width, height},
                     {.tint = packColor(0, byte(0), byte(1), byte(2))}, own);
    }
}

}  // namespace qb
