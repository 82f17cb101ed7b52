#pragma once

#include <cstdint>
#include <vector>

#include "app/utils/ParticleSystem/TexturedParticle.h"
#include "platform/display/Sprite.h"

namespace qb {

struct Burst {
    int count = 0;
    /// Along a burst's direction the mean speed; across it, or with none, the largest either way.
    IntPoint force{100, 100};
    double lifeSpan = 1.25;
    bool fadeOut = false;  ///< during the last half second
    bool rotate = false;
    bool randSize = false;
    bool slow = false;  ///< brakes during the last half second
};

/// Throws copies of one picture from its origin. It goes by the millisecond timer, so pausing the
/// tweens does not stop it.
class ParticleEmitter : public Sprite {
public:
    static constexpr double GRAVITY = 500;
    static constexpr double ROTATE = 5;  ///< degrees a frame

    explicit ParticleEmitter(Texture particleImage, bool useGravity = true);

    void CreateBurst(const Burst& burst);
    void CreateVerticalBurst(const Burst& burst);
    void CreateHorizontalBurst(const Burst& burst);

private:
    void emit(const Burst& burst, IntPoint mean, IntPoint spread);
    void Update();
    void step(TexturedParticle& particle, double seconds) const;

    Texture particleImage_;
    bool useGravity_;
    std::vector<Ref<TexturedParticle>> particleArray_;
    std::int64_t lastTime_;
};

}  // namespace qb
