/*
 * Declares a game scene whose rat, tally and board live in the display tree and are held here
 * through weak references. Only the appetite is held by value, which lets the rat's size carry
 * over when the field is rebuilt.
 */
#pragma once

#include <string>

#include "app/games/GameScene.h"
#include "app/games/NutBoard/NutBoard.h"
#include "app/scenes/NutMatch/Appetite.h"
#include "app/scenes/NutMatch/HungryRat.h"
#include "app/scenes/NutMatch/NutTally.h"

namespace qb {

/// The match-three game: every nut that the board clears flies over to a hungry rat.
class SceneNutBoard : public GameScene {
public:
    SceneNutBoard();

    // Before the first field is built there is no tally, and the score is 0.
    int score() const override { return tally_ ? tally_->score() : 0; }

private:
    void buildField() override;
    void onStarting() override { board_->visible = true; }
    void onPlay() override { board_->touchable = true; }
    void onEnd() override;
    void clearField() override;

    void JewelHandler(const std::string& itemType, Point place);
    void FloatScore(int points, Point lastBurst);
    void noMovesMessage();

    Appetite appetite_;
    Weak<HungryRat> rat_;
    Weak<NutTally> tally_;
    Weak<TextField> message_;
    Weak<Sprite> flyingNuts_;
    Weak<NutBoard> board_;
};

}  // namespace qb
