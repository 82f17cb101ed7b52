/*
 * Moves one nut as a falling body and decides what it hits. A step tests the nut where the last
 * one left it, then adds gravity and moves it, while a scored or missed nut stays put.
 */
#include "app/games/SquirrelBounce/NutFlight.h"

#include <cmath>

namespace qb {
namespace {

constexpr double kGroundY = 640;
constexpr double kWallX = 1150;
constexpr Point kDownTheWall{0, 200};

}  // namespace

Rect NutFlight::GetCollisionRect() const {
    const double cos = std::abs(std::cos(radians(rotation)));
    const double sin = std::abs(std::sin(radians(rotation)));
    const Point drawn = Point{size.x * cos + size.y * sin, size.x * sin + size.y * cos} * scale;
    // The scale counts twice, which makes the larger nuts of a phone easier still to catch.
    return {position.x, position.y, drawn.x * scale, drawn.y * scale};
}

NutFlight::Outcome NutFlight::step(double seconds, const Strips& strips) {
    const Outcome outcome = collide(strips);
    if (outcome == Outcome::Scored || outcome == Outcome::Missed) return outcome;
    velocity.y += GRAVITY * seconds;
    position += velocity * seconds;
    rotation += GetRotation();
    return outcome;
}

NutFlight::Outcome NutFlight::collide(const Strips& strips) {
    const Rect box = GetCollisionRect();
    if (box.intersects(strips.backpack)) {
        // The old speed is dropped, so bounces never fade: an acorn's -450 against a gravity of
        // 500 rises for 0.9 seconds, about 202 units.
        velocity = nutType.velocity;
        return Outcome::Bounced;
    }
    if (box.intersects(strips.goal)) return Outcome::Scored;
    if (position.y > kGroundY) return Outcome::Missed;
    // Set anew on each step past the wall, so gravity cannot build up and the nut slides straight
    // down.
    if (position.x > kWallX) velocity = kDownTheWall;
    return Outcome::Flying;
}

}  // namespace qb
