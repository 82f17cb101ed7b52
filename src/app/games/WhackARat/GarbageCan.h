#pragma once

#include "app/games/WhackARat/Rodent.h"
#include "app/games/WhackARat/WhackRound.h"
#include "platform/display/Sprite.h"

namespace qb {

/// A can that waits, rattles, opens for a rodent and closes behind it, over and over.
class GarbageCan : public Sprite {
public:
    GarbageCan(WhackRound& round, const AssetManager& assets, AnimationClock& clock);

    /// The lid is swinging open, and the can wants a rodent.
    Signal<> opening;

    void StartGame() { wait(); }
    /// Takes the place of the one before.
    void hold(const Ref<Rodent>& rodent);
    void showMiss();
    /// Opens for good. Call it once all tweens have been killed.
    void EndGame();

private:
    void wait();
    void rattle();
    void open();
    void opened();
    void ResetCan();
    void closed();

    WhackRound& round_;
    Ref<Image> shadow_;
    Ref<Image> openLid_;
    Ref<Sprite> rodentLayer_;
    Ref<MovieClip> openingLid_;  ///< its first frame is the closed lid
    Ref<MovieClip> closingLid_;
    Ref<Image> missMark_;
};

}  // namespace qb
