#pragma once

#include <span>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace qb {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger on the GPU stage. A kept `Ref` follows the finger and stays readable after it lifts.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Point position;  ///< on the stage
    Point previous;

    /// Ended by the app going to the background, not by the finger.
    bool cancelled = false;

    /// The object it began on and that object's ancestors as they were then.
    std::vector<Weak<DisplayObject>> path;

    Point locationIn(Borrowed<const DisplayObject> space) const {
        return space->globalToLocal(position);
    }

    /// Whether it began on the object or on one of its descendants.
    bool isTouching(Borrowed<const DisplayObject> object) const;
};

/// Bubbles from the object that a finger came down on, each time that finger changes: first as
/// `TOUCH`, then as the one of `BEGAN`, `MOVED` and `ENDED` that fits.
class TouchEvent : public Event {
public:
    static constexpr EventType<TouchEvent> TOUCH{"touch"};
    static constexpr EventType<TouchEvent> BEGAN{"touchBegan"};
    static constexpr EventType<TouchEvent> MOVED{"touchMoved"};
    static constexpr EventType<TouchEvent> ENDED{"touchEnded"};

    TouchEvent(EventType<TouchEvent> type, Ref<const Touch> touch, std::span<const Ref<Touch>> all)
        : Event({type.name}, true), touch(std::move(touch)), all_(all) {}

    /// The finger that changed; the others are stationary.
    const Ref<const Touch> touch;

    /// All current touches on the object, oldest first, one that has just ended included.
    std::vector<Ref<const Touch>> getTouches(Borrowed<const DisplayObject> object) const;

    /// The oldest of them, or null.
    Ref<const Touch> getTouch(Borrowed<const DisplayObject> object) const;

private:
    std::span<const Ref<Touch>> all_;
};

/// The native layer follows the first finger, as a pointer. Its events bubble from the object under
/// the pointer, or start at the native stage when there is none.
class MouseEvent : public Event {
public:
    static constexpr EventType<MouseEvent> MOUSE_DOWN{"mouseDown"};
    static constexpr EventType<MouseEvent> MOUSE_MOVE{"mouseMove"};
    static constexpr EventType<MouseEvent> MOUSE_UP{"mouseUp"};
    static constexpr EventType<MouseEvent> CLICK{"click"};

    MouseEvent(EventType<MouseEvent> type, Point position, bool cancelled)
        : Event({type.name}, true), position(position), cancelled(cancelled) {}

    DisplayObject& targetObject() const { return static_cast<DisplayObject&>(*target()); }

    const Point position;  ///< on the native stage, in device pixels
    const bool cancelled;  ///< as for a `Touch`
};

}  // namespace qb
