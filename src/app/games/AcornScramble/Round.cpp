/*
 * Plays one round as a loop around activeNut_. GrabNut loads an acorn from the supply, the
 * slingshot's signal makes it the active one, and physics contacts or the stall check decide its
 * end. retireNut and swallowNut then clear it and call GrabNut again, so one acorn is in flight at
 * a time. The contact handlers rely on that and act on activeNut_. A hit also books the point and
 * may scare the pigeon, whose bonus acorns lengthen the supply.
 */
#include "app/games/AcornScramble/Round.h"

#include <algorithm>

#include "app/Pellmark.h"
#include "app/games/GameScene.h"
#include "app/utils/MathHelpers.h"
#include "platform/base/FrameClock.h"
#include "platform/tween/TweenEngine.h"

namespace qb::slingshot {
namespace {

constexpr int kFirstAcorns = 5;
constexpr Point kSupplyAt{300, 680};
constexpr double kSupplySpacing = 30;
constexpr int kSupplyLeft = 300;
constexpr int kSupplyRight = 450;
constexpr double kScoreNutLandsY = 700;
constexpr int kShotsBeforeShattering = 5;

constexpr double kStillSpeed = 0.1;  // metres a second
constexpr double kStallSeconds = 2;

/// Seconds after Play or Retry.
struct Opening {
    double overlayFades;
    double ratsBegin;
    double ratsQuicken;
};

// The first rat comes one full delay after ratsBegin: 20 + 8 = 28 seconds here, and 17 + 8 = 25 on
// a replay.
constexpr Opening kFirstOpening{.overlayFades = 6, .ratsBegin = 20, .ratsQuicken = 23};
constexpr Opening kReplayOpening{.overlayFades = 3, .ratsBegin = 17, .ratsQuicken = 27};

void UpdateScoreSound() {
    playEffect("score");
}

}  // namespace

// world_ is declared before street_ because the street's trajectory keeps a reference to it.
Round::Round(Sprite& field, const Clips& clips, Callback<> outOfAcorns)
    : acornPicture_(clips.assets.getTexture("Acorn")),
      outOfAcorns_(std::move(outOfAcorns)),
      street_(field, clips, world_) {
    injectPhysics(field);
    street_.slingshot->shot.add(this, &Round::onShot);
    for (const Pipe& pipe : street_.pipes) rats_.add(pipe.rat);
    // The acorns lie at x = 300, 330, 360, 390 and 420, and GrabNut takes from the front, so the
    // leftmost goes first.
    for (int i = 0; i < kFirstAcorns; ++i) {
        addToSupply(*street_.firstAcorns, kSupplyAt + Point{kSupplySpacing * i, 0});
    }
}

void Round::injectPhysics(Sprite& field) {
    world_.enableDragging(field);
    world_.onBeginContact(kAcornGroup, kWallGroup, {this, &Round::HandleContact});
    world_.onBeginContact(kAcornGroup, kTargetGroup, {this, &Round::HandlePointContact});
}

void Round::EnableGame(bool firstPlay) {
    const Opening& times = firstPlay ? kFirstOpening : kReplayOpening;
    tweens().to(street_.bonusOverlay, 1, {.alpha = 0}).delay(times.overlayFades);
    tweens().delayedCall(times.ratsBegin, &rats_, &RatSchedule::StartRatInterference);
    tweens().delayedCall(times.ratsQuicken, &rats_, &RatSchedule::DecreaseRatDelay);
}

// Physics goes first, since a contact may clear activeNut_, and watchForStall then has nothing to
// judge.
void Round::onUpdate(double seconds) {
    world_.update();
    watchForStall(seconds);
    street_.driftClouds();
}

Acorn& Round::addToSupply(Sprite& layer, Point centre) {
    Acorn& acorn = *nutArray_.emplace_back(layer.place<Acorn>(centre, acornPicture_));
    acorn.CreatePhysicsObject(world_);
    return acorn;
}

void Round::GrabNut() {
    street_.slingshot->spin();
    if (!nutArray_.empty()) {
        street_.slingshot->load(nutArray_.front());
        nutArray_.pop_front();
    } else if (nutsOnTheWay_) {
        // Clearing the flag allows just one more look; if the supply is still empty then, the game
        // ends.
        nutsOnTheWay_ = false;
        tweens().delayedCall(2, this, &Round::GrabNut);
    } else {
        tweens().delayedCall(1, this, outOfAcorns_);
    }
}

void Round::onShot(const Ref<Acorn>& acorn) {
    activeNut_ = acorn;
    stillSeconds_ = 0;
    ++shotCount_;
}

void Round::HandleContact(const PhysicsBody& /*acorn*/, const PhysicsBody& wall) {
    if (wall.name() == kSewer) {
        playEffect("manhole");
        swallowNut();
    } else if (wall.name() == kLeftRoad || wall.name() == kRightRoad) {
        playEffect("hitRoad");
        // The road can be touched again at every bounce; spendNut acts on the first touch only.
        spendNut();
    } else {
        playEffect("hitBuilding");
    }
}

void Round::HandlePointContact(const PhysicsBody& acorn, const PhysicsBody& target) {
    // Only an acorn whose centre is left of the target's goes in. The top target is 10 wide from x
    // = 1095, so its centre is 1100: an acorn at 1090 enters, one at 1104 just makes the noise and
    // flies on.
    if (acorn.centre().x >= target.centre().x) {
        playEffect("hitPipe");
        return;
    }
    // The search always finds a pipe, because StreetWorld builds its targets from the same three
    // constants as kPipes. A target without a row there would break this.
    Pipe& pipe = *std::ranges::find(street_.pipes, target.name(),
                                    [](const Pipe& each) { return each.rules.target.name; });
    // A catching rat takes the acorn, so there is neither a point nor a bonus.
    if (pipe.rat->isCatching()) {
        pipe.rat->Caught();
        playEffect("ratCatch");
    } else {
        reward(pipe);
    }
    // Bonus acorns join the supply a second after the hit, too late for the GrabNut in swallowNut.
    // The flag makes it wait and look again. It is set even if no bonus is due, which only delays
    // the end.
    if (nutArray_.empty()) nutsOnTheWay_ = true;
    swallowNut();
}

// An acorn that is stuck on a ledge or has left the street would never reach the road.
void Round::watchForStall(double seconds) {
    if (!activeNut_) return;
    const PhysicsBody& body = activeNut_->getPhysicsObject();
    const bool still = body.velocity().length() < kStillSpeed && !world_.isDragging(body);
    // Any movement starts the count afresh, so a brief pause at the top of a bounce does not add
    // up with others.
    stillSeconds_ = still ? stillSeconds_ + seconds : 0;

    const Rect box = activeNut_->bounds();
    // The top edge is left out, because an acorn that flies over it can still fall back.
    const bool gone =
        box.right() < 0 || box.x > Pellmark::STAGE_WIDTH || box.y > Pellmark::STAGE_HEIGHT;
    if (gone || stillSeconds_ >= kStallSeconds - kTimeTolerance) spendNut();
}

// It has two more seconds in which to bounce into a pipe or the manhole.
void Round::spendNut() {
    // watchForStall may call this frame after frame, and without the guard each call would book
    // another retireNut.
    if (activeNut_->isDead) return;
    activeNut_->isDead = true;
    tweens().delayedCall(2, this, &Round::retireNut);
}

void Round::retireNut() {
    activeNut_->TurnOff();
    activeNut_.reset();
    GrabNut();
}

void Round::swallowNut() {
    // A spent acorn may still be swallowed. Its pending retireNut would then find activeNut_
    // empty, or retire the next acorn.
    tweens().killDelayedCallsTo(this, &Round::retireNut);
    activeNut_->Destroy(world_);
    activeNut_.reset();
    GrabNut();
}

void Round::reward(Pipe& pipe) {
    street_.stars->moveTo(pipe.rules.starsAt);
    street_.stars->CreateHorizontalBurst({.count = MathHelpers::randomIntRange(3, 5),
                                          .force = {-200, 200},
                                          .lifeSpan = 0.6,
                                          .fadeOut = true,
                                          .rotate = true,
                                          .randSize = true,
                                          .slow = true});
    pipe.gulp();
    tweens().delayedCall(pipe.rules.pointAfter, this, &Round::DropScoreNut);
    if (pipe.rules.bonusAcorns > 0) ScarePigeon(pipe.rules.bonusAcorns);
    playEffect(pipe.rules.sound);
    // Misses count as shots too, so the fifth shot is the first whose hit can shorten the preview.
    if (shotCount_ >= kShotsBeforeShattering) street_.trajectory->shatter();
}

void Round::DropScoreNut() {
    // The counter changes as the acorn starts to fall, and the sound follows a second later when
    // it lands.
    UpdateScore();
    street_.scoreNut->y = kScoreNutAt.y;
    tweens()
        .to(street_.scoreNut, 1, {.y = kScoreNutLandsY})
        .ease(Ease::CubicOut)
        .onComplete(this, [] { UpdateScoreSound(); });
}

void Round::ScarePigeon(int bonusAcorns) {
    // The flight takes 3 seconds across and 1 down, and a hit in that time brings no bonus acorns.
    if (!street_.pigeon->canScare()) return;
    street_.pigeon->TakeOff();
    tweens().delayedCall(1, this, [this, bonusAcorns] { DropNuts(bonusAcorns); });
}

void Round::DropNuts(int count) {
    const Point from = street_.pigeon->centre();
    for (int i = 0; i < count; ++i) {
        const double x = MathHelpers::randomIntRange(kSupplyLeft, kSupplyRight);
        // The first acorn glides for 1 second and the second for 1.5. Dropped a second after the
        // hit, the first lands at about the time when a waiting GrabNut looks again.
        addToSupply(*street_.bonusAcorns, from)
            .glideTo({x, kSupplyAt.y}, 1 + i / 2.0)
            .via(from - Point{200, 200})
            .ease(Ease::Linear);
    }
}

}  // namespace qb::slingshot
