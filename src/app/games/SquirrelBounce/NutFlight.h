#pragma once

#include <array>

#include "platform/geom/Rect.h"

namespace qb {

struct NutType {
    const char* picture;
    Point velocity;  ///< of its throw, and again of every bounce
    const char* bounceSound;
};

inline constexpr NutType kAcorn{"ACORN", {100, -450}, "BounceNut"};
inline constexpr NutType kPistachio{"PISTACHIO", {125, -550}, "pastaccio"};
inline constexpr NutType kWalnut{"WALNUT", {90, -400}, "walnut"};
inline constexpr std::array kNutTypes{kAcorn, kPistachio, kWalnut};

/// One nut on its way from the thrower's paw to the bag or the ground.
struct NutFlight {
    static constexpr double GRAVITY = 500;

    enum class Outcome { Flying, Bounced, Scored, Missed };

    /// What the nut can meet in one step.
    struct Strips {
        Rect backpack;
        Rect goal;
    };

    NutType nutType;
    Point size;  ///< of the upright nut, before its scale
    double scale = 1;
    int rotationDirection = 0;
    double rotationSpeed = 5;  ///< degrees a step, however long that is

    Point position{300, 350};
    Point velocity = nutType.velocity;
    double rotation = 0;  ///< degrees

    double GetRotation() const { return rotationSpeed * rotationDirection; }

    /// Hangs down and to the right from the nut's centre, so a catch comes a little early.
    Rect GetCollisionRect() const;

    /// Collides, then moves on unless the flight is over.
    Outcome step(double seconds, const Strips& strips);

private:
    Outcome collide(const Strips& strips);
};

}  // namespace qb
