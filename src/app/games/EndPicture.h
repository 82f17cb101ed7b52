#pragma once

#include "app/games/GameRules.h"
#include "app/utils/ParticleSystem/ParticleEmitter.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Image.h"

namespace qb {

/// The sign that drops in at the end of a game and lands in a burst of acorns.
class EndPicture : public Sprite {
public:
    EndPicture(const EndRules& rules, const AssetManager& assets);

    void drop();
    ParticleEmitter& emitter() const { return *particleEmitter_; }

private:
    void NutBurst();

    const EndRules& rules_;
    Ref<ParticleEmitter> particleEmitter_;
    Ref<Image> gameOverImage_;
};

}  // namespace qb
