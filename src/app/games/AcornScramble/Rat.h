#pragma once

#include "app/games/AcornScramble/Clips.h"
#include "platform/display/Sprite.h"

namespace qb::slingshot {

/// Pops out of a pipe and, for the second that it is fully out, catches what comes.
class Rat : public Sprite {
public:
    Rat(const Clips& clips, const std::string& freeFrames, const std::string& caughtFrames);

    bool isCatching() const { return canCatch_; }

    /// A rat that is out ignores it.
    void Go();
    void Caught();

private:
    bool isOut() const { return free_->visible || caught_->visible; }
    void CheckRat();
    void Hide();
    void CheckCaughtRat() { putAway(*caught_); }

    Ref<MovieClip> free_;
    Ref<MovieClip> caught_;
    bool canCatch_ = false;
};

}  // namespace qb::slingshot
