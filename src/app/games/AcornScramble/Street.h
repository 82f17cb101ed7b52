#pragma once

#include <deque>

#include "app/games/AcornScramble/Pigeon.h"
#include "app/games/AcornScramble/Pipe.h"
#include "app/games/AcornScramble/Slingshot.h"
#include "app/games/ScoreCounter.h"
#include "app/utils/ParticleSystem/ParticleEmitter.h"

namespace qb::slingshot {

/// Everything that is seen of the play field, laid out from back to front.
struct Street {
    Street(Sprite& field, const Clips& clips, PhysicsWorld& world);

    void driftClouds();

    Ref<Image> clouds;
    Ref<Slingshot> slingshot;
    std::deque<Pipe> pipes;
    Ref<Image> scoreNut;
    Ref<Trajectory> trajectory;
    Ref<ScoreCounter> counter;
    Ref<Pigeon> pigeon;
    Ref<Sprite> firstAcorns;
    Ref<Image> bonusOverlay;
    Ref<Sprite> bonusAcorns;
    Ref<ParticleEmitter> stars;
};

/// Hidden in the drainpipe, from where it drops into the basket.
inline constexpr Point kScoreNutAt{1125, 550};

}  // namespace qb::slingshot
