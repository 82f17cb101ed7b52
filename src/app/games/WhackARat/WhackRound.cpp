/*
 * Does the arithmetic of a round: how its levels rise, which rodent comes next and what a tapped
 * heroine costs.
 */
#include "app/games/WhackARat/WhackRound.h"

#include <algorithm>

namespace qb {
namespace {

constexpr int kRodentTypes = 4;
constexpr int kMostRodents = 10;
constexpr double kFleeStep = 0.25;
constexpr int kLeastPenalty = 5;
constexpr int kMostPenalty = 10;

}  // namespace

bool WhackRound::IncreaseRodents() {
    // Nine steps take maxRodents from 1 to 10 and the stay from 1 s to 3.25 s; five more bring the
    // stay down to 2 s, which makes level 15 the last.
    if (maxRodents < kMostRodents) {
        ++maxRodents;
        timeTillFlee += kFleeStep;
    } else if (TimeMultiplier > 0) {
        --TimeMultiplier;
        timeTillFlee -= kFleeStep;
    } else {
        return false;
    }
    ++level;
    return true;
}

RodentType WhackRound::drawRodent(Random& random) {
    if (heroineUp || maxRodents == 1) return drawRat(random);
    const auto type = static_cast<RodentType>(random.below(kRodentTypes));
    heroineUp = type == RodentType::Tovra;
    return type;
}

RodentType WhackRound::drawRat(Random& random) {
    // A draw of the heroine becomes a black rat, which thus covers two of the four values.
    return std::max(static_cast<RodentType>(random.below(kRodentTypes)), RodentType::Black_Rat);
}

int WhackRound::takePenalty(Random& random) {
    const int least = std::min(score, kLeastPenalty);
    // A score of 7 costs 5 to 7 points and a score of 3 costs all 3, so the score does not fall
    // below zero.
    const int loss = least + random.below(std::min(score, kMostPenalty) - least + 1);
    score -= loss;
    return loss;
}

}  // namespace qb
