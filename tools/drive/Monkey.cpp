/*
 * Plays random touches, typing and interruptions for a given number of frames. The play loop picks
 * one act at a time while enough frames are left, then lifts the held fingers and idles for the
 * rest. Acts share fingers_, the record of which fingers are down and where, so a finger may stay
 * down through several other acts. Chance comes from the caller's Random alone.
 */
#include "drive/Monkey.h"

#include <algorithm>
#include <array>

#include "drive/Player.h"
#include "platform/base/FrameClock.h"

namespace qb {
namespace {

constexpr int kFirstFinger = 1000;
constexpr int kFingers = 3;
constexpr double kShunnedRadius = 80;

// The longest of the acts that are not cut to fit the time that is left, in frames.
constexpr int kLongestAct = 10;

// The texts cover characters of one to four bytes in UTF-8, markup signs, a lone space and a long
// name.
constexpr std::array kTyped{
    "a", "Tovra", "1980", "7", " ", "é", "ß松🐿", "\"<&>\\", "a very long name indeed"};

Rect visibleStage() {
    // The 1 is taken off because the far edges count as inside, and the last pixel is at size - 1.
    const Rect screen{0, 0, nativeStage().stageWidth - 1, nativeStage().stageHeight - 1};
    return gpuStage().toScreen().inverted().apply(screen);
}

Point keptIn(const Rect& area, Point point) {
    return {std::clamp(point.x, area.x, area.right()), std::clamp(point.y, area.y, area.bottom())};
}

}  // namespace

void Monkey::play(int frames) {
    // At least 13 frames must be left to start an act: ten for the longest uncut one and three for
    // lifting the fingers.
    end_ = FrameClock::current().frames() + frames;
    Runtime::current().cancelTouches();
    Runtime::current().setActive(true);
    while (framesLeft() >= kLongestAct + kFingers && !player_.exited()) act();
    for (const auto& [finger, where] : fingers_) player_.up(finger);
    player_.frames(framesLeft());
}

int Monkey::framesLeft() const {
    return static_cast<int>(end_ - FrameClock::current().frames());
}

// With the 13 frames that play asks for, 13 - 2 - 3 leaves at most 8 for the act.
int Monkey::someFrames(int most) {
    // A frame before and after, and one to lift each finger.
    return std::min(random_.below(most), framesLeft() - 2 - kFingers);
}

// Out of 1000 rolls, 300 tap, 120 drag, 440 change a finger, 30 type, 10 interrupt and 100 idle.
void Monkey::act() {
    const int roll = random_.below(1000);
    if (roll < 300) return player_.tap(somewhere());
    if (roll < 420) return dragSomewhere();
    if (roll < 860) return changeFinger();
    if (roll < 890) return typeSomething();
    if (roll < 900) return interrupt();
    player_.frames(someFrames(kFrameRate));
}

void Monkey::dragSomewhere() {
    const Point from = somewhere();
    const Point to = somewhere();
    player_.drag(from, to, someFrames(kFrameRate) * kFrameSeconds);
}

void Monkey::changeFinger() {
    const int finger = kFirstFinger + random_.below(kFingers);
    const auto held = fingers_.find(finger);
    if (held == fingers_.end()) return player_.down(finger, fingers_[finger] = somewhere());

    // A finger that is down is lifted three times in four, and otherwise slides.
    if (random_.below(4) > 0) {
        fingers_.erase(held);
        return player_.up(finger);
    }
    const Point step{random_.between(-30, 30), random_.between(-30, 30)};
    // This makes one to ten moves, which are not cut to the time left, so a higher limit needs a
    // higher kLongestAct.
    for (int moves = random_.below(10); moves >= 0; --moves) {
        held->second = keptIn(visibleStage(), held->second + step);
        player_.move(finger, held->second);
    }
}

void Monkey::typeSomething() {
    switch (random_.below(4)) {
        case 0: return player_.keyEnter();
        case 1: return player_.keyBackspace();
        default: return player_.type(kTyped[random_.below(kTyped.size())]);
    }
}

void Monkey::interrupt() {
    if (random_.below(8) == 0) {
        player_.loseContext();
        return player_.host().draw();
    }
    player_.background();
    // Forgotten fingers are neither moved nor lifted after the return; changeFinger presses them
    // afresh.
    fingers_.clear();
    player_.frames(someFrames(kFrameRate));
    player_.foreground();
}

Point Monkey::somewhere() {
    // Points are drawn again until one is at least kShunnedRadius from the shunned spot.
    Point point = anywhere();
    while (shunned_ && distance(point, *shunned_) < kShunnedRadius) point = anywhere();
    return point;
}

Point Monkey::anywhere() {
    const Rect area = visibleStage();

    // Half the time it goes for something it can see, or it would seldom hit a small button.
    if (random_.below(2) == 0) {
        if (const auto images = player_.state().images; !images.empty()) {
            // An image's centre may lie off the visible stage, hence the clamp.
            return keptIn(area, images[random_.below(static_cast<int>(images.size()))].centre);
        }
    }
    return {random_.between(area.x, area.right()), random_.between(area.y, area.bottom())};
}

}  // namespace qb
