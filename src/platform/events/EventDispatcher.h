#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Owner.h"
#include "platform/events/Event.h"
#include "platform/events/Snapshot.h"

namespace qb {

class EventDispatcher : public Owner {
public:
    /// Listens with a method of `owner` or a lambda, which takes the event or nothing. The listener
    /// lapses with its owner. A method added twice is added once. Higher priorities run first,
    /// equal ones in the order of adding.
    template <class E, class O, class F>
    void addEventListener(EventType<E> type, O* owner, F handler, int priority = 0) {
        add(std::make_shared<TypedListener<E>>(type.name, priority, Callback<E&>(owner, handler)));
    }

    template <class E, class O, class Method>
    void removeEventListener(EventType<E> type, O* owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>, "lambdas go by their owner");
        remove(TypedListener<E>(type.name, 0, Callback<E&>(owner, method)));
    }

    /// Removes the listeners for the type that `owner` added, lambdas included.
    template <class E>
    void removeEventListeners(EventType<E> type, const Owner* owner) {
        removeOwnedBy(type.name, *owner);
    }
    void removeEventListeners();

    template <class E>
    bool hasEventListener(EventType<E> type) const {
        return listensTo(type.name);
    }

    void dispatchEvent(Event& event);

    /// Sends a plain event to this object alone.
    void dispatch(EventType<> type, int data = 0);

    /// Sends a plain event to this object and then to each of its ancestors.
    void bubble(EventType<> type, int data = 0);

    /// Sends an event along a path that was fixed earlier, the target first.
    static void dispatchAlong(const Snapshot<EventDispatcher*>& path, Event& event);

protected:
    virtual EventDispatcher* bubblesTo() const { return nullptr; }

    /// The object's built-in behaviour. Runs before the listeners and is not lost with them.
    virtual void handleEvent(Event& /*event*/) {}

private:
    struct Listener {
        Listener(std::string_view type, int priority) : type(type), priority(priority) {}
        virtual ~Listener() = default;
        virtual void call(Event& event) const = 0;
        virtual bool alive() const = 0;
        virtual bool isOwnedBy(const Owner& owner) const = 0;
        virtual bool isSameAs(const Listener& other) const = 0;

        std::string_view type;
        int priority;
        bool removed = false;
    };

    template <class E>
    struct TypedListener final : Listener {
        TypedListener(std::string_view type, int priority, Callback<E&> callback)
            : Listener(type, priority), callback(std::move(callback)) {}
        void call(Event& event) const override { callback(static_cast<E&>(event)); }
        bool alive() const override { return static_cast<bool>(callback); }
        bool isOwnedBy(const Owner& owner) const override { return callback.isOwnedBy(owner); }
        bool isSameAs(const Listener& other) const override {
            const auto* typed = dynamic_cast<const TypedListener*>(&other);
            return typed && type == typed->type && callback.isSameAs(typed->callback);
        }

        Callback<E&> callback;
    };

    void add(std::shared_ptr<Listener> listener);
    void remove(const Listener& like);
    void removeOwnedBy(std::string_view type, const Owner& owner);
    template <class Test>
    void removeIf(Test test);
    bool listensTo(std::string_view type) const;
    void deliver(Event& event);

    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace qb
