#pragma once

#include <cstdint>
#include <map>

#include "platform/base/Random.h"
#include "platform/geom/Point.h"

namespace qb {

class Player;

/// A toddler with the device: taps, drags, several fingers, typing and trips to the background.
class Monkey {
public:
    Monkey(Player& player, Random& random) : player_(player), random_(random) {}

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

    Player& player_;
    Random& random_;
    std::map<int, Point> fingers_;
    std::int64_t end_ = 0;
};

}  // namespace qb
