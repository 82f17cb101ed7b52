#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "platform/base/Random.h"
#include "platform/geom/Point.h"

namespace qb {

class Player;

/// A toddler with the device: taps, drags, several fingers, typing and trips to the background.
class Monkey {
public:
    /// It keeps clear of the `shunned` spot.
    Monkey(Player& player, Random& random, std::optional<Point> shunned = {})
        : player_(player), random_(random), shunned_(shunned) {}

    void play(int frames);

private:
    int framesLeft() const;
    int someFrames(int most);
    void act();
    void dragSomewhere();
    void changeFinger();
    void typeSomething();
    void interrupt();
    Point somewhere();
    Point anywhere();

    Player& player_;
    Random& random_;
    std::optional<Point> shunned_;
    std::map<int, Point> fingers_;
    std::int64_t end_ = 0;
};

}  // namespace qb
