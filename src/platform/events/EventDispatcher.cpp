/*
 * Keeps one list of listeners, sorted by priority, and delivers events through it. A dispatch
 * first fixes the path of objects, then visits each in turn, where the built-in handler runs
 * before the matching listeners. Path and listeners are copied beforehand, so changes that
 * handlers make to the tree or the list do not upset the walk.
 */
#include "platform/events/EventDispatcher.h"

#include <algorithm>

#include "platform/base/Ref.h"

namespace qb {

template <class Test>
void EventDispatcher::removeIf(Test test) {
    // The mark keeps a listener from running in a dispatch that is already under way.
    for (const auto& listener : listeners_) listener->removed = test(*listener);
    std::erase_if(listeners_, [](const auto& listener) { return listener->removed; });
}

void EventDispatcher::add(std::shared_ptr<Listener> listener) {
    removeIf([](const Listener& other) { return !other.alive(); });
    // Sameness ignores priority, so adding a listener again with another priority leaves it where
    // it was.
    const auto same = [&](const auto& other) { return listener->isSameAs(*other); };
    if (std::ranges::any_of(listeners_, same)) return;

    const auto later = [&](const auto& other) { return other->priority < listener->priority; };
    // Goes in before the first lower priority: 3 added to 5, 3, 0 lands after the old 3.
    const auto place = std::ranges::find_if(listeners_, later);
    listeners_.insert(place, std::move(listener));
}

void EventDispatcher::remove(const Listener& like) {
    removeIf([&](const Listener& other) { return like.isSameAs(other); });
}

void EventDispatcher::removeOwnedBy(std::string_view type, const Owner& owner) {
    removeIf([&](const Listener& other) { return other.type == type && other.isOwnedBy(owner); });
}

void EventDispatcher::removeEventListeners() {
    removeIf([](const Listener&) { return true; });
}

bool EventDispatcher::listensTo(std::string_view type) const {
    return std::ranges::any_of(listeners_, [type](const auto& listener) {
        // A lapsed listener can stay in the list until the next `add`, so it must not count here.
        return listener->type == type && listener->alive();
    });
}

void EventDispatcher::dispatchEvent(Event& event) {
    Snapshot<EventDispatcher*> path;
    for (EventDispatcher* next = this; next; next = event.bubbles_ ? next->bubblesTo() : nullptr) {
        path.add(next);
    }
    dispatchAlong(path, event);
}

void EventDispatcher::dispatch(EventType<> type, int data) {
    Event event(type, false, data);
    dispatchEvent(event);
}

void EventDispatcher::bubble(EventType<> type, int data) {
    Event event(type, true, data);
    dispatchEvent(event);
}

void EventDispatcher::dispatchAlong(const Snapshot<EventDispatcher*>& path, Event& event) {
    const DeferredFree deferred;
    event.stopped_ = false;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Set at each step, since a handler may have sent this same event elsewhere and changed
        // it.
        event.target_ = path[0];
        path[i]->deliver(event);
        if (event.stopped_ || !event.bubbles_) break;
    }
}

void EventDispatcher::deliver(Event& event) {
    event.currentTarget_ = this;
    handleEvent(event);

    // A listener added while these run waits for the next event.
    Snapshot<std::shared_ptr<Listener>> due;
    for (const auto& listener : listeners_) {
        if (listener->type == event.type_) due.add(listener);
    }
    for (std::size_t i = 0; i < due.size() && !event.stopped_; ++i) {
        if (const auto listener = due[i]; !listener->removed) listener->call(event);
    }
}

}  // namespace qb
