#pragma once

#include <memory>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Ref.h"

namespace qb {

class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
};

/// Moves clips, particle systems and delayed calls on by the time it is given. The GPU stage
/// advances a shared one; a scene may keep others and advance them itself.
class AnimationClock {
public:
    ~AnimationClock() { purge(); }

    /// Does not own the object: its entry lapses with it. Adding twice adds once.
    template <class T>
    void add(T* object) {
        addEntry(*object, *object);
    }
    template <class T>
    void add(const Ref<T>& object) {
        add(object.get());
    }
    void remove(Borrowed<const Animatable> object);

    template <class O, class F>
    void delayCall(double seconds, O* owner, F function) {
        entries_.push_back(std::make_shared<Entry>(
            Entry{.owner = owner->lifetime(), .call = {owner, function}, .wait = seconds}));
    }

    /// Also cancels what was still to run in an advance that is under way.
    void purge();

    void advanceTime(double seconds);

private:
    struct Entry {
        Lifetime owner;
        Animatable* object = nullptr;
        Callback<> call;
        double wait = 0;
    };

    void addEntry(const Owner& owner, Animatable& object);

    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace qb
