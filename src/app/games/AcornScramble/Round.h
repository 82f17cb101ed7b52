#pragma once

#include <deque>

#include "app/games/AcornScramble/RatSchedule.h"
#include "app/games/AcornScramble/Street.h"
#include "app/games/AcornScramble/StreetWorld.h"

namespace qb::slingshot {

/// One game, from five acorns to none: the supply, what becomes of each shot, and the score.
class Round : public Owner {
public:
    /// Builds the street on the empty `field`.
    Round(Sprite& field, const Clips& clips, Callback<> outOfAcorns);

    int score() const { return score_; }

    /// Schedules what follows Play or Retry, apart from the first `GrabNut`.
    void EnableGame(bool firstPlay);

    /// Fetches the next acorn, or ends the game if none is left or on its way.
    void GrabNut();
    void onUpdate(double seconds);

private:
    void injectPhysics(Sprite& field);
    Acorn& addToSupply(Sprite& layer, Point centre);
    void onShot(const Ref<Acorn>& acorn);

    void HandleContact(const PhysicsBody& acorn, const PhysicsBody& wall);
    void HandlePointContact(const PhysicsBody& acorn, const PhysicsBody& target);
    void watchForStall(double seconds);
    void spendNut();
    void retireNut();
    void swallowNut();

    void reward(Pipe& pipe);
    void DropScoreNut();
    void UpdateScore() { street_.counter->showScore(++score_); }
    void ScarePigeon(int bonusAcorns);
    void DropNuts(int count);

    Texture acornPicture_;
    Callback<> outOfAcorns_;
    StreetWorld world_;
    Street street_;
    RatSchedule rats_;

    std::deque<Ref<Acorn>> nutArray_;  ///< the supply
    Ref<Acorn> activeNut_;             ///< the one in flight
    double stillSeconds_ = 0;
    bool nutsOnTheWay_ = false;
    int shotCount_ = 0;
    int score_ = 0;
};

}  // namespace qb::slingshot
