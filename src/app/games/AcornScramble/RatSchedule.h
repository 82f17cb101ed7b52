#pragma once

#include <vector>

#include "app/games/AcornScramble/Rat.h"

namespace qb::slingshot {

/// Sends one rat after another out of the pipes, ever more often.
class RatSchedule : public Owner {
public:
    void add(Ref<Rat> rat) { rats_.push_back(std::move(rat)); }

    void StartRatInterference();
    void DecreaseRatDelay();

private:
    void SendRat();

    std::vector<Ref<Rat>> rats_;
    int ratDelay_ = 8;  ///< seconds
};

}  // namespace qb::slingshot
