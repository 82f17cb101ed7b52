/*
 * Creates bursts of particles and moves them on every frame. The three Create methods differ just
 * in the mean and spread of the speed that they give to emit. Update measures the time since the
 * last frame, and step applies it to each particle until its life runs out.
 */
#include "app/utils/ParticleSystem/ParticleEmitter.h"

#include "app/utils/MathHelpers.h"
#include "platform/base/FrameClock.h"

namespace qb {
namespace {

constexpr int kSpreadAlong = 100;
constexpr double kDyingSeconds = 0.5;

double randomSpeed(int mean, int spread) {
    return MathHelpers::randomIntRange(mean - spread, mean + spread);
}

}  // namespace

ParticleEmitter::ParticleEmitter(Texture particleImage, bool useGravity)
    : particleImage_(std::move(particleImage)), useGravity_(useGravity), lastTime_(getTimer()) {
    touchable = false;
    addEventListener(EnterFrameEvent::ENTER_FRAME, this, &ParticleEmitter::Update);
}

void ParticleEmitter::CreateBurst(const Burst& burst) {
    emit(burst, {}, burst.force);
}

void ParticleEmitter::CreateVerticalBurst(const Burst& burst) {
    // Sideways the speed is spread around 0, and upright around force.y. A force of {50, -300}
    // gives -50 to 50 across and -400 to -200 along.
    emit(burst, {0, burst.force.y}, {burst.force.x, kSpreadAlong});
}

void ParticleEmitter::CreateHorizontalBurst(const Burst& burst) {
    emit(burst, {burst.force.x, 0}, {kSpreadAlong, burst.force.y});
}

void ParticleEmitter::emit(const Burst& burst, IntPoint mean, IntPoint spread) {
    for (int i = 0; i < burst.count; ++i) {
        const Point velocity{randomSpeed(mean.x, spread.x), randomSpeed(mean.y, spread.y)};
        const auto particle = add<TexturedParticle>(particleImage_, velocity, burst.lifeSpan);
        particle->fadeOut = burst.fadeOut;
        particle->rotate = burst.rotate;
        particle->suddenSlow = burst.slow;
        if (burst.randSize) particle->setScale(MathHelpers::randomNumberRange(0.4, 0.8));
        particleArray_.push_back(particle);
    }
}

void ParticleEmitter::Update() {
    const double seconds = static_cast<double>(getTimer() - lastTime_) / 1000;
    lastTime_ = getTimer();
    for (const auto& particle : particleArray_) step(*particle, seconds);
    // Dead particles have left the display list in step, but the array still holds them. They are
    // erased after the loop, since erasing within it would upset the iteration.
    std::erase_if(particleArray_, [](const auto& particle) { return !particle->parent(); });
}

void ParticleEmitter::step(TexturedParticle& particle, double seconds) const {
    if (useGravity_) particle.velocity.y += GRAVITY * seconds;
    particle.moveTo(particle.position() + particle.velocity * seconds);
    if (particle.rotate) particle.rotation += radians(particle.velocity.x >= 0 ? ROTATE : -ROTATE);

    particle.lifeSpan -= seconds;
    if (particle.lifeSpan < kDyingSeconds - kTimeTolerance) {
        // A full alpha of 1 is used up in half a second: a frame of 0.02 seconds takes away 0.04.
        if (particle.fadeOut) particle.alpha -= seconds / kDyingSeconds;
        // The speed loses a share equal to the frame's seconds, 2% in a frame of 0.02, so the
        // particle slows down but does not stop.
        if (particle.suddenSlow) particle.velocity += -particle.velocity * seconds;
    }
    if (particle.lifeSpan <= kTimeTolerance) particle.removeFromParent(true);
}

}  // namespace qb
