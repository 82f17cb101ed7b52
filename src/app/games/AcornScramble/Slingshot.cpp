/*
 * Turns touches into shots. load glides an acorn to its seat, and its arrival sets canShoot_;
 * PullBack then follows one finger, aim moves acorn, tail and preview, and release launches the
 * acorn and passes it on through `shot`. canShoot_ holds only from arrival to release, and
 * currentNut_ is set throughout, so the drag code can use it without a test.
 */
#include "app/games/AcornScramble/Slingshot.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/games/AcornScramble/StreetWorld.h"
#include "platform/audio/SoundManager.h"
#include "platform/display/Quad.h"
#include "platform/tween/TweenEngine.h"

namespace qb::slingshot {
namespace {

constexpr Point kSquirrelAt{340, 540};
constexpr Point kTailAt{350, 580};
constexpr Point kTailPivot{105, 111};
// The seated acorn sticks out above the tail's picture, and that is where a child reaches.
constexpr Rect kRoundTheSeat{275, 445, 80, 60};
constexpr int kRestingFrame = 4;
constexpr double kPullPerFrame = 20;
constexpr double kTailLean = radians(-120);  // the way that the unturned picture points

/// The same direction within half a turn of 0, so that a tween back to 0 goes the short way.
double wrapped(double angle) {
    // For example, 350 degrees becomes -10.
    return std::remainder(angle, radians(360));
}

}  // namespace

Slingshot::Slingshot(const Clips& clips, Ref<Trajectory> trajectory)
    : squirrel_(addChild(clips.once("Grizzet_", 24))),
      tail_(place<MovieClip>(kTailAt, clips.assets.getTextures("tail_"))),
      trajectory_(std::move(trajectory)) {
    squirrel_->moveTo(kSquirrelAt);
    squirrel_->addEventListener(Event::COMPLETE, this, &Slingshot::swingBack);
    tail_->pivotX = kTailPivot.x;
    tail_->pivotY = kTailPivot.y;
    tail_->setCurrentFrame(kRestingFrame);
    tail_->addEventListener(TouchEvent::TOUCH, this, &Slingshot::PullBack);
    add<HotSpot>(kRoundTheSeat)->addEventListener(TouchEvent::TOUCH, this, &Slingshot::PullBack);
}

void Slingshot::spin() {
    // The end value of 361 degrees is wrapped to 1; left at 361, the tail would have no way to go
    // at the next spin.
    tweens().to(tail_, 1, {.rotation = radians(361)}).onComplete(this, [this] {
        tail_->rotation = wrapped(tail_->rotation);
    });
}

void Slingshot::load(Ref<Acorn> acorn) {
    currentNut_ = std::move(acorn);
    // The seat depends on the height of the tail's picture: x is 315 and y is 600 less that
    // height.
    const Point seat = kTailAt + Point{-35, 20 - tail_->height()};
    currentNut_->glideTo(seat, 1.5).onComplete(this, &Slingshot::CanShoot);
}

void Slingshot::PullBack(const TouchEvent& event) {
    if (!canShoot_) return;
    const Touch& touch = *event.touch;
    if (touch.phase == TouchPhase::Began && !dragging_) {
        dragging_ = event.touch;
        // Set only here, so through the whole drag aim compares the finger with where the acorn
        // was at the start.
        lastTouch_ = currentNut_->position();
        trajectory_->show();
    }
    // Other fingers are ignored until the one that began the drag has ended.
    if (event.touch != dragging_) return;

    if (touch.phase == TouchPhase::Moved) {
        aim(touch.locationIn(this));
    } else if (touch.phase == TouchPhase::Ended) {
        // A cancelled touch ends the drag but leaves canShoot_ and currentNut_ alone, so the acorn
        // can be picked up again.
        dragging_.reset();
        // Going to the background must not cost an acorn.
        if (!touch.cancelled) release();
    }
}

void Slingshot::aim(Point finger) {
    // Measured before the acorn is moved below, so the tail follows the position from the previous
    // move.
    const Point pull = currentNut_->position() - kTailAt;
    if (finger.x != lastTouch_.x)
        tail_->setCurrentFrame(static_cast<int>(pull.length() / kPullPerFrame));
    // A pull straight up, at -90 degrees, turns the tail by 30; one straight down, at 90, gives
    // 210, which wraps to -150.
    if (finger.y != lastTouch_.y) tail_->rotation = wrapped(std::atan2(pull.y, pull.x) - kTailLean);

    // The finger may wander anywhere, but acorn and preview stay within the box.
    const Point held{std::clamp(finger.x, kAimingBox.x, kAimingBox.right()),
                     std::clamp(finger.y, kAimingBox.y, kAimingBox.bottom())};
    currentNut_->getPhysicsObject().moveTo(held);
    trajectory_->plot(held);
}

void Slingshot::release() {
    canShoot_ = false;
    tweens().to(tail_, 0.1, {.rotation = 0});
    currentNut_->launch();
    sounds().playSound("throw");
    replay(*squirrel_);
    trajectory_->fadeLater();
    // The exchange empties currentNut_ before the listeners run, so ownership has already passed
    // on when they are called.
    shot.dispatch(std::exchange(currentNut_, nullptr));
}

void Slingshot::swingBack() {
    squirrel_->setBackwards(true);
}

}  // namespace qb::slingshot
