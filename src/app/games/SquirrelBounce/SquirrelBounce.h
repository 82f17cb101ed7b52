#pragma once

#include <vector>

#include "app/games/GameScene.h"
#include "app/games/ScoreCounter.h"
#include "app/games/SquirrelBounce/BounceRound.h"
#include "app/games/SquirrelBounce/BouncingNut.h"
#include "app/games/SquirrelBounce/NutBackPack.h"
#include "app/games/SquirrelBounce/NutThrower.h"
#include "app/games/SquirrelBounce/PowerUpBird.h"
#include "platform/particles/ParticleSystem.h"

namespace qb {

/// The heroine throws nuts, and the player drags a backpack to bounce them on into a bag.
class SquirrelBounce : public GameScene {
public:
    SquirrelBounce();

    int score() const override { return round_.score; }

private:
    void buildField() override;
    void onStarting() override;
    void onPlay() override;
    void onFrame(double seconds) override;
    void onEnd() override;
    void clearField() override;

    void demonstrate();
    void inviteToDrag();
    void drag(const TouchEvent& event);

    void throwNut();
    void DecreaseNutDelay();
    void UpdateNuts(double seconds);
    void playBounce(const BouncingNut& nut);
    void scoreNut();
    void missNut(double x);
    void takeBonus();
    void takePenalty();

    BounceRound round_;
    Rect goal_;
    bool canDrag_ = false;
    bool nutBounceSoundDelay_ = true;  ///< false while a bounce sound is too new for another
    std::vector<Ref<BouncingNut>> nutsArray_;

    // The play field owns these, so they go with it.
    Weak<NutThrower> thrower_;
    Weak<NutBackPack> backpack_;
    Weak<Image> hand_;
    Weak<ScoreCounter> counter_;
    Weak<PowerUpBird> cardinal_;
    Weak<PowerUpBird> pigeon_;
    Weak<Image> bigX_;
    Weak<ParticleEmitter> winEmitter_;
    Weak<ParticleSystem> sparkle_;
};

}  // namespace qb
