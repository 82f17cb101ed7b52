#pragma once

#include <string>

#include "platform/assets/AssetManager.h"
#include "platform/display/MovieClip.h"

namespace qb {

/// All in which the two birds differ. Times are in seconds.
struct BirdHabits {
    template <class T>
    struct Range {
        T least;
        T most;
    };

    std::string frames;
    std::string call;
    std::string item;
    double flight;
    Range<int> firstWait;
    Range<int> rest;  ///< between flights
    Range<double> dropAfter;
};

/// A bird that crosses the sky again and again, and drops its one item on each flight.
class PowerUpBird : public MovieClip {
public:
    static constexpr double BIRD_START_POS_X = 1400;
    static constexpr double BIRD_END_POS_X = -200;

    /// The habits must outlive the bird.
    PowerUpBird(const BirdHabits& habits, const AssetManager& assets);

    /// For the play field to add where it belongs in the drawing order.
    const Ref<Image>& item() const { return item_; }

    void startVisiting() { flyAfter(habits_.firstWait); }

    /// Lets the item fall, if it is in the air. True when the box catches it.
    bool stepItem(double seconds, const Rect& catcher);

private:
    void flyAfter(BirdHabits::Range<int> wait);
    void fly();
    void drop();

    const BirdHabits& habits_;
    Ref<Image> item_;
};

}  // namespace qb
