#pragma once

#include <optional>

#include "app/games/AcornScramble/Round.h"
#include "app/games/GameScene.h"

namespace qb {

/// The slingshot game: acorns are shot across a street into three pipes.
class AcornScramble : public GameScene {
public:
    AcornScramble();

    int score() const override { return round_ ? round_->score() : 0; }

    /// Gives up the round and starts a new one, as Retry does.
    void Reset();

private:
    void buildField() override;
    void onStarting() override { round_->EnableGame(isFirstRound()); }
    void onPlay() override { round_->GrabNut(); }
    void onFrame(double seconds) override { round_->onUpdate(seconds); }
    void clearField() override { round_.reset(); }

    std::optional<slingshot::Round> round_;
};

}  // namespace qb
