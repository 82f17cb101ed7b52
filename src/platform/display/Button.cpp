#include "platform/display/Button.h"

#include <utility>

namespace qb {
namespace {

constexpr double kShrunk = 0.9;

// A small finger rolls as it presses; this far off the edge still counts as over the button.
constexpr double kSlack = 50;

}  // namespace

Button::Button(Texture up, Texture down)
    : scaleWhenDown(down.empty() ? kShrunk : 1),
      up_(std::move(up)),
      down_(down.empty() ? up_ : std::move(down)),
      face_(add<Image>(up_)) {
    touchGroup = true;
}

void Button::handleEvent(Event& event) {
    if (event.is(TouchEvent::TOUCH)) follow(*static_cast<TouchEvent&>(event).touch);
}

void Button::follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Began && !finger_) finger_ = touch.id;
    if (finger_ != touch.id) return;

    const bool over = globalBounds().inflated(kSlack, kSlack).contains(touch.position);
    if (touch.phase != TouchPhase::Ended) return showPressed(over);

    finger_.reset();
    showPressed(false);

    // Another finger may have hidden or locked the button, or its screen, in the meantime.
    bool usable = stage() != nullptr;
    for (const DisplayObject* next = this; next; next = next->parent()) {
        usable = usable && next->visible && next->touchable;
    }
    if (over && usable && !touch.cancelled) bubble(TRIGGERED);
}

void Button::showPressed(bool pressed) {
    const double scale = pressed ? scaleWhenDown : 1;
    face_->texture = pressed ? down_ : up_;
    face_->setScale(scale);
    face_->moveTo({(1 - scale) * up_.width() / 2, (1 - scale) * up_.height() / 2});
}

}  // namespace qb
