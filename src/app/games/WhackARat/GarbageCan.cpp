/*
 * Takes one can through its cycle: wait, rattle, open, hold a rodent, close, and wait again. Each
 * stage is started by the end of the one before, through a delayed call, a tween or a clip's
 * COMPLETE event. The opening signal tells the game that the lid is lifting, and the rodent handed
 * to hold closes the can again through its gone signal. The count in round_ limits how many cans
 * are busy at once.
 */
#include "app/games/WhackARat/GarbageCan.h"

#include <algorithm>

#include "app/games/GameScene.h"
#include "platform/audio/SoundManager.h"
#include "platform/tween/TweenEngine.h"

namespace qb {
namespace {

constexpr int CAN_COUNT = 2;
constexpr int CAN_LID_COUNT = 3;
constexpr double FPS_MAIN = 24;
constexpr double kLidVolume = 0.7;
constexpr Point kLidAt{-3, -200};

}  // namespace

GarbageCan::GarbageCan(WhackRound& round, const AssetManager& assets, AnimationClock& clock)
    : round_(round) {
    const std::string look = std::to_string(1 + rng().below(CAN_COUNT));
    auto lidFrames =
        assets.getTextures("Lid_0" + std::to_string(1 + rng().below(CAN_LID_COUNT)) + "_");

    shadow_ = place<Image>({0, -30}, assets.getTexture("CAN_UL"));
    openLid_ = place<Image>({5, -200}, assets.getTexture("LID_OPEN"));
    // Added between the open lid and the body, so a rodent is drawn in front of the one and behind
    // the other.
    rodentLayer_ = add<Sprite>();
    place<Image>({6, 41}, assets.getTexture("CAN_OL_" + look));
    place<Image>({2, 0}, assets.getTexture("CAN_OL_TOP_" + look))->touchable = false;
    openingLid_ = place<MovieClip>(kLidAt, lidFrames, FPS_MAIN);
    // Closing is the opening played backwards, from the same frames.
    std::ranges::reverse(lidFrames);
    closingLid_ = place<MovieClip>(kLidAt, lidFrames, FPS_MAIN);
    missMark_ = place<Image>({93, -80}, assets.getTexture("X"));

    // Only the body, the miss mark and the rodent answer a finger.
    shadow_->touchable = openLid_->touchable = false;
    for (const auto& lid : {openingLid_, closingLid_}) {
        lid->touchable = false;
        lid->stop();
        clock.add(lid);
    }
    shadow_->setShown(false);
    openLid_->setShown(false);
    closingLid_->visible = missMark_->visible = false;

    openingLid_->addEventListener(Event::COMPLETE, this, &GarbageCan::opened);
    closingLid_->addEventListener(Event::COMPLETE, this, &GarbageCan::closed);
    addEventListener(TouchEvent::BEGAN, this, [] { playEffect("hitCan"); });
}

void GarbageCan::hold(const Ref<Rodent>& rodent) {
    rodentLayer_->removeChildren(true);
    // The can closes on this signal alone, so a rodent that never sends it would leave the can
    // open and its place in the count taken.
    rodentLayer_->addChild(rodent)->gone.add(this, &GarbageCan::ResetCan);
}

void GarbageCan::showMiss() {
    missMark_->visible = true;
    // The mark stands for 0.6 seconds and fades for 0.5. Its alpha is then put back, or the next
    // miss would not show.
    tweens().to(missMark_, 0.5, {.alpha = 0}).delay(0.6).onComplete(this, [this] {
        missMark_->visible = false;
        missMark_->alpha = 1;
    });
}

void GarbageCan::EndGame() {
    closingLid_->stop();
    closingLid_->visible = missMark_->visible = false;
    // The end may come in the middle of a rattle, with the lid still squashed.
    openingLid_->setScale(1);
    if (!openLid_->visible) open();
}

void GarbageCan::wait() {
    tweens().delayedCall(round_.drawWait(rng()), this, &GarbageCan::rattle);
}

void GarbageCan::rattle() {
    // When the limit is reached, the can does not queue but draws a new wait and tries again.
    if (round_.currentRodents >= round_.maxRodents) return wait();
    // The place is taken before the lid moves, so that no other can claims it during the rattle.
    ++round_.currentRodents;
    sounds().playSound("rattleCan", kLidVolume);
    tweens()
        .to(openingLid_, 0.2, {.scaleX = 1.05, .scaleY = 0.95})
        .ease(Ease::Linear)
        .yoyo(1)
        .onComplete(this, [this] {
            open();
            opening.dispatch();
        });
}

void GarbageCan::open() {
    openingLid_->visible = shadow_->visible = true;
    openingLid_->play();
}

void GarbageCan::opened() {
    openingLid_->stop();
    openingLid_->visible = false;
    openLid_->visible = true;
}

void GarbageCan::ResetCan() {
    // The place is free as soon as the rodent has gone, so another can may rattle while this lid
    // is still closing.
    --round_.currentRodents;
    openLid_->visible = false;
    closingLid_->visible = true;
    closingLid_->play();
    sounds().playSound("closeCan", kLidVolume);
}

void GarbageCan::closed() {
    closingLid_->stop();
    closingLid_->visible = shadow_->visible = false;
    // At rest the opening clip serves as the picture of the shut lid.
    openingLid_->visible = true;
    wait();
}

}  // namespace qb
