#pragma once

#include <optional>
#include <vector>

#include "platform/display/GpuStage.h"
#include "platform/display/Touch.h"
#include "platform/events/Signal.h"

namespace qb {

/// Turns fingers on the screen, in device pixels, into the native layer's pointer events and the
/// GPU stage's touch events.
class TouchRouter {
public:
    TouchRouter(NativeStage& native, GpuStage& gpu) : native_(native), gpu_(gpu) {}

    void down(int id, Point position);
    void move(int id, Point position);
    void up(int id) { end(id, false); }

    /// Ends every touch where it is, without a click or a triggered button.
    void cancelAll();

    /// Reports what each finger comes down on, or null, before any event is sent.
    Signal<DisplayObject*> pressed;

private:
    void end(int id, bool cancelled);
    DisplayObject& underPointer() const;
    void sendMouse(EventType<MouseEvent> type, DisplayObject& target, bool cancelled = false);
    Ref<Touch> findTouch(int id) const;
    void sendTouch(const Ref<Touch>& touch, TouchPhase phase);

    NativeStage& native_;
    GpuStage& gpu_;
    std::optional<int> pointerFinger_;
    Weak<DisplayObject> pressTarget_;
    std::vector<Ref<Touch>> touches_;
};

}  // namespace qb
