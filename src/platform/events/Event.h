#pragma once

#include <string_view>

namespace qb {

class Event;
class EventDispatcher;

/// Names a kind of event and fixes the class that its listeners receive.
template <class E = Event>
struct EventType {
    std::string_view name;
};

class Event {
public:
    static constexpr EventType<> ADDED_TO_STAGE{"addedToStage"};
    static constexpr EventType<> REMOVED_FROM_STAGE{"removedFromStage"};
    static constexpr EventType<> COMPLETE{"complete"};

    explicit Event(EventType<> type, bool bubbles = false, int data = 0)
        : type_(type.name), bubbles_(bubbles), data_(data) {}

    template <class E>
    bool is(EventType<E> type) const {
        return type_ == type.name;
    }
    int data() const { return data_; }

    /// Where the event started, and whose listener is running now.
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }

    void stopPropagation() { bubbles_ = false; }
    void stopImmediatePropagation() { stopped_ = true; }

private:
    friend class EventDispatcher;

    std::string_view type_;
    bool bubbles_;
    bool stopped_ = false;
    int data_;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
};

/// Sent sixty times a second to everything on a running stage.
class EnterFrameEvent : public Event {
public:
    static constexpr EventType<EnterFrameEvent> ENTER_FRAME{"enterFrame"};

    explicit EnterFrameEvent(double seconds) : Event({ENTER_FRAME.name}), passedTime(seconds) {}

    double passedTime;
};

}  // namespace qb
