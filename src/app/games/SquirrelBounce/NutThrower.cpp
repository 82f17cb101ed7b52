/*
 * Plays one throw for each LaunchNut and sends released once in it, when the clip reaches the
 * release frame.
 */
#include "app/games/SquirrelBounce/NutThrower.h"

#include <utility>

#include "app/games/GameScene.h"

namespace qb {
namespace {

constexpr int kReleaseFrame = 6;

}  // namespace

NutThrower::NutThrower(std::vector<Texture> frames) : MovieClip(std::move(frames), 24) {
    loop = false;
    stop();
    addEventListener(Event::COMPLETE, this, &MovieClip::stop);
}

void NutThrower::LaunchNut() {
    holdsNut_ = true;
    play();
    playEffect("TossNut");
}

void NutThrower::advanceTime(double seconds) {
    MovieClip::advanceTime(seconds);
    // At or past the frame, since a long step may jump over frame 6 itself.
    if (!holdsNut_ || currentFrame() < kReleaseFrame) return;
    holdsNut_ = false;
    released.dispatch();
}

}  // namespace qb
