#pragma once

#include "platform/base/Random.h"

namespace qb {

enum class RodentType { Tovra, Black_Rat, Brown_Rat, Gray_Rat };

/// The numbers of one round of whack-a-rat, and the rules that change them.
struct WhackRound {
    static constexpr int MAX_RATS_MISSED = 5;
    static constexpr double RODENT_INCREASE_TIMER = 30;

    int score = 0;
    int ratsMissed = 0;
    int currentRodents = 0;  ///< cans that are busy, from their first rattle until they close
    bool heroineUp = false;

    int level = 1;
    int maxRodents = 1;
    double timeTillFlee = 1;
    int TimeMultiplier = 5;  ///< the spread of a can's wait

    /// Goes up a level: first more rodents that stay longer, then shorter waits and stays.
    /// False at the last level, where nothing changes.
    bool IncreaseRodents();

    double drawWait(Random& random) const { return 1 + random.next() * TimeMultiplier; }
    /// The heroine comes only from level 2 on, and one at a time.
    RodentType drawRodent(Random& random);
    static RodentType drawRat(Random& random);

    /// Takes the points for tapping the heroine, and tells how many.
    int takePenalty(Random& random);
};

}  // namespace qb
