/*
 * Declares the game that holds the round's numbers, the cans and the counter, and fills in the
 * steps by which a GameScene is built, started, ended and cleared.
 */
#pragma once

#include <vector>

#include "app/games/GameScene.h"
#include "app/games/ScoreCounter.h"
#include "app/games/WhackARat/GarbageCan.h"
#include "app/games/WhackARat/WhackRound.h"

namespace qb {

/// Nine cans, out of which pop rats to tap and the heroine to leave alone.
class WhackARat : public GameScene {
public:
    WhackARat();

    int score() const override { return round_.score; }

private:
    void buildField() override;
    void onStarting() override;
    void onPlay() override;
    void onEnd() override;
    void clearField() override;

    void IncreaseRodents();
    void showLevel();
    void GenerateRodent(GarbageCan& can);
    void CreateEndGameRodent(GarbageCan& can);
    void RodentFled(GarbageCan& can, Rodent& rodent);
    void launchAcorn(const GarbageCan& can);
    void takePenalty(const Rodent& heroine);
    void showImpact(const TouchEvent& event);

    // Each can keeps a reference to this very object, so it must outlive them.
    WhackRound round_;
    Ref<ScoreCounter> counter_;
    Ref<TextField> levelText_;
    Ref<MovieClip> impact_;
    // Emptied by clearField, because buildField only appends: a second build would otherwise make
    // eighteen.
    std::vector<Ref<GarbageCan>> canArray_;
};

}  // namespace qb
