#pragma once

namespace qb {

/// The numbers of one round of the bounce game, and the rules that change them.
struct BounceRound {
    static constexpr int MAX_NUTS_MISSED = 5;
    static constexpr int kThrowsBeforePenalties = 10;

    int score = 0;
    int nutsMissed = 0;
    int penaltyStartCount = 0;  ///< throws so far
    double nutLaunchDelay = 4;  ///< seconds from a throw to the start of the next
    double speedModifier = 1;   ///< how fast time passes for the nuts

    /// True for the one throw that calls the cardinal.
    bool countThrow() { return penaltyStartCount++ == kThrowsBeforePenalties; }

    /// False, with nothing changed, once the throws come as fast as they may.
    bool DecreaseNutDelay() {
        if (nutLaunchDelay <= 2.5) return false;
        nutLaunchDelay -= 0.5;
        return true;
    }
};

}  // namespace qb
