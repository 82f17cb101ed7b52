/*
 * Keeps two views of the fingers: a single pointer for the native layer and one touch record per
 * finger for the GPU stage. A press is tried on the native layer first, and only a miss there
 * reaches the GPU stage. The record made by the press is found again by id on each move, and
 * dropped once its end has been sent.
 */
#include "platform/display/TouchRouter.h"

#include <algorithm>

namespace qb {
namespace {

EventType<TouchEvent> typeFor(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return TouchEvent::BEGAN;
        case TouchPhase::Ended: return TouchEvent::ENDED;
        default: return TouchEvent::MOVED;
    }
}

}  // namespace

void TouchRouter::down(int id, Point position) {
    end(id, true);  // in case this finger's lifting was never reported

    const DeferredFree deferred;
    const Point onStage = gpu_.toScreen().inverted().apply(position);
    DisplayObject* nativeHit = native_.hitTest(position);
    // Settled before any handler runs, so one that stops the stage cannot redirect this press.
    const bool reachesGpu = !nativeHit && gpu_.running();
    DisplayObject* gpuHit = reachesGpu ? gpu_.hitTest(onStage) : nullptr;
    pressed.dispatch(nativeHit ? nativeHit : gpuHit);

    if (!pointerFinger_) {
        pointerFinger_ = id;
        native_.pointer = position;
        pressTarget_ = nativeHit ? nativeHit : &native_;
        sendMouse(MouseEvent::MOUSE_DOWN, *pressTarget_.get());
    }
    if (reachesGpu) {
        auto touch = make<Touch>(Touch{.id = id, .position = onStage, .previous = onStage});
        // The path is fixed here, so later moves in the tree do not change who hears of this
        // finger. A miss starts at the stage itself.
        for (DisplayObject* link = gpuHit ? gpuHit : &gpu_; link; link = link->parent()) {
            touch->path.emplace_back(link);
        }
        touches_.push_back(touch);
        sendTouch(touch, TouchPhase::Began);
    }
}

void TouchRouter::move(int id, Point position) {
    const DeferredFree deferred;
    if (pointerFinger_ == id) {
        native_.pointer = position;
        sendMouse(MouseEvent::MOUSE_MOVE, underPointer());
    }
    if (const auto touch = findTouch(id); touch && gpu_.running()) {
        touch->previous = touch->position;
        touch->position = gpu_.toScreen().inverted().apply(position);
        sendTouch(touch, TouchPhase::Moved);
    }
}

void TouchRouter::end(int id, bool cancelled) {
    const DeferredFree deferred;
    if (pointerFinger_ == id) {
        // Cleared before the events go out, so a handler that calls `cancelAll` does not end the
        // pointer twice.
        pointerFinger_.reset();
        DisplayObject& target = underPointer();
        sendMouse(MouseEvent::MOUSE_UP, target, cancelled);
        // Press on A and lift over B, and B gets `MOUSE_UP` but neither gets `CLICK`.
        if (!cancelled && pressTarget_.get() == &target) sendMouse(MouseEvent::CLICK, target);
    }
    if (const auto touch = findTouch(id)) {
        // A stage that stopped under the finger still hears of the end, so nothing stays held.
        touch->cancelled = cancelled || !gpu_.running();
        sendTouch(touch, TouchPhase::Ended);
        // Erased after sending, because handlers still look for the ended touch in this list.
        std::erase(touches_, touch);
    }
}

void TouchRouter::cancelAll() {
    if (pointerFinger_) end(*pointerFinger_, true);
    while (!touches_.empty()) end(touches_.front()->id, true);
}

DisplayObject& TouchRouter::underPointer() const {
    DisplayObject* hit = native_.hitTest(native_.pointer);
    return hit ? *hit : native_;
}

void TouchRouter::sendMouse(EventType<MouseEvent> type, DisplayObject& target, bool cancelled) {
    MouseEvent event(type, native_.pointer, cancelled);
    target.dispatchEvent(event);
}

Ref<Touch> TouchRouter::findTouch(int id) const {
    const auto found = std::ranges::find(touches_, id, &Touch::id);
    return found == touches_.end() ? nullptr : *found;
}

void TouchRouter::sendTouch(const Ref<Touch>& touch, TouchPhase phase) {
    for (const auto& other : touches_) other->phase = TouchPhase::Stationary;
    touch->phase = phase;

    Snapshot<EventDispatcher*> path;
    for (const auto& link : touch->path) {
        // Links that have gone are skipped, and the nearest one left becomes the target.
        if (link) path.add(link.get());
    }
    for (const auto type : {TouchEvent::TOUCH, typeFor(phase)}) {
        // A fresh event for each type, so stopping `TOUCH` does not hold back the second one.
        TouchEvent event(type, touch, touches_);
        EventDispatcher::dispatchAlong(path, event);
    }
}

}  // namespace qb
