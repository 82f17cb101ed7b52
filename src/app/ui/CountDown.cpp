/*
 * Shows numbers and then a closing word in one text field, each step started by the end of the
 * previous animation. The queue holds only what has yet to be shown, since the current text is
 * already in the field. When it runs empty, the field holds the closing word, which gets its own
 * spinning exit. Nothing moves until `start` is called.
 */
#include "app/ui/CountDown.h"

#include "platform/text/Unicode.h"
#include "platform/tween/TweenEngine.h"

namespace qb {

CountDown::CountDown(std::string_view finalWord, int num, double fontSize) {
    // With 3 the queue becomes "3", "2", "1" and the word; with zero or less it is the word alone.
    for (int n = num; n > 0; --n) array_.push_back(std::to_string(n));
    array_.push_back(toUpperCase(finalWord));

    txt_ = add<TextField>(1000, 400, array_.front(),
                          TextFormat{.font = "QBFont", .size = fontSize, .color = kWhite});
    array_.pop_front();
    txt_->centrePivot();
    txt_->alpha = 0;
    txt_->setScale(0.5);
    // Play can begin under the last word, whose box would swallow the first taps.
    touchable = false;
}

void CountDown::start(bool show, double delayStart) {
    visible = show;
    // Empty already means that there were no numbers, so the word is next.
    if (array_.empty()) {
        tweens().delayedCall(delayStart, this, &CountDown::showWord);
    } else {
        showNumber(delayStart);
    }
}

void CountDown::showNumber(double delay) {
    tweens()
        .to(txt_, 0.4, {.scale = 1, .alpha = 1})
        .delay(delay)
        .ease(Ease::ElasticOut)
        .onComplete(this, [this] {
            tweens()
                .to(txt_, 0.4, {.scale = 0.5, .alpha = 0})
                .onComplete(this, &CountDown::takeNext);
        });
}

// Runs only after `showNumber`, which is chosen only while the queue still has an entry, so
// `front` is valid.
void CountDown::takeNext() {
    txt_->setText(array_.front());
    array_.pop_front();
    if (array_.empty()) {
        tweens().delayedCall(0.5, this, &CountDown::showWord);
    } else {
        showNumber(0.3);
    }
}

void CountDown::showWord() {
    constexpr double kHold = 0.6;
    tweens().to(txt_, 0.3, {.scale = 1, .alpha = 1}).ease(Ease::ElasticOut);
    tweens().to(txt_, 0.4, {.scale = 0.4}).delay(kHold);
    // The exit waits 0.6 seconds, by which time the 0.3 second entrance is over. This tween
    // outlasts the shrinking one, so it reports the end.
    tweens()
        .to(txt_, 0.8, {.rotation = radians(360), .alpha = 0})
        .delay(kHold)
        .onComplete(this, [this] {
            // The event has to leave while the parent is still attached.
            bubble(COUNT_DONE);
            destroy();
        });
}

void CountDown::destroy() {
    tweens().killTweensOf(txt_);
    removeChildren(true);
    removeFromParent(true);
}

}  // namespace qb
