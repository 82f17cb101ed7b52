/*
 * Runs a bird's endless round of waiting, crossing and dropping. Tweens time the bird: fly sends
 * it across and books the drop, and the end of the crossing puts it back at the start and books
 * the next wait. The item's fall is separate, moved by stepItem with the time its caller passes
 * in.
 */
#include "app/games/SquirrelBounce/PowerUpBird.h"

#include "app/games/GameScene.h"
#include "app/utils/MathHelpers.h"
#include "platform/base/Random.h"
#include "platform/tween/TweenEngine.h"

namespace qb {
namespace {

constexpr double kSkyY = 50;
constexpr double kFallSpeed = 250;
constexpr double kLostBelowY = 700;

}  // namespace

PowerUpBird::PowerUpBird(const BirdHabits& habits, const AssetManager& assets)
    : MovieClip(assets.getTextures(habits.frames), 24),
      habits_(habits),
      item_(make<Image>(assets.getTexture(habits.item))) {
    moveTo({BIRD_START_POS_X, kSkyY});
    touchable = false;
    item_->moveTo({1500, kSkyY});
    item_->setShown(false);
}

void PowerUpBird::flyAfter(BirdHabits::Range<int> wait) {
    tweens().delayedCall(MathHelpers::randomIntRange(wait.least, wait.most), this,
                         &PowerUpBird::fly);
}

void PowerUpBird::fly() {
    playEffect(habits_.call);
    tweens().to(this, habits_.flight, {.x = BIRD_END_POS_X}).onComplete(this, [this] {
        x = BIRD_START_POS_X;
        flyAfter(habits_.rest);
    });
    tweens().delayedCall(rng().between(habits_.dropAfter.least, habits_.dropAfter.most), this,
                         &PowerUpBird::drop);
}

void PowerUpBird::drop() {
    // The item is no child of the bird, so it falls straight down while the bird flies on.
    item_->moveTo({x + 60, kSkyY});
    item_->visible = true;
}

bool PowerUpBird::stepItem(double seconds, const Rect& catcher) {
    if (!item_->visible) return false;
    // Tested before the move. Hiding the item makes a catch count once, and a fall from 50 to 700
    // at 250 a second lasts 2.6 seconds.
    const bool caught = item_->bounds().intersects(catcher);
    item_->y += kFallSpeed * seconds;
    item_->visible = !caught && item_->y <= kLostBelowY;
    return caught;
}

}  // namespace qb
