#pragma once

#include "platform/assets/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace qb {

/// The score and the moves that are left. New points float in, and the score then counts up.
class NutTally : public Sprite {
public:
    NutTally(const AssetManager& assets, int moves);

    void addPoints(int points);
    /// Shows the moves that are left.
    void roundCountDown(int moves);

    /// The score on show, which trails the points by under a second.
    int score() const { return score_; }

private:
    void AccumulateScore(int risingScore);
    void ShowTmpScore();

    Ref<TextField> scoreText_;
    Ref<TextField> movesText_;
    Ref<TextField> risingText_;
    Ref<Image> plus_;
    int score_ = 0;
    int changingScore = 0;
};

}  // namespace qb
