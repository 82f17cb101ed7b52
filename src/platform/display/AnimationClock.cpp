/*
 * Advances objects and counts down delayed calls from one list of shared entries. An entry is
 * cancelled by clearing its owner, and the next advance erases it, so callbacks may add, remove or
 * purge during an advance.
 */
#include "platform/display/AnimationClock.h"

#include "platform/base/FrameClock.h"
#include "platform/events/Snapshot.h"

namespace qb {

void AnimationClock::addEntry(const Owner& owner, Animatable& object) {
    for (const auto& entry : entries_) {
        // A lapsed entry does not count, as a new object may have the address of one that is gone.
        if (entry->object == &object && entry->owner.alive()) return;
    }
    entries_.push_back(std::make_shared<Entry>(Entry{owner.lifetime(), &object}));
}

void AnimationClock::remove(Borrowed<const Animatable> object) {
    for (const auto& entry : entries_) {
        if (entry->object && entry->object == object.get()) entry->owner = {};
    }
}

void AnimationClock::purge() {
    for (const auto& entry : entries_) entry->owner = {};
    entries_.clear();
}

void AnimationClock::advanceTime(double seconds) {
    const DeferredFree deferred;
    std::erase_if(entries_, [](const auto& entry) { return !entry->owner.alive(); });

    Snapshot<std::shared_ptr<Entry>> due;
    for (const auto& entry : entries_) due.add(entry);
    for (std::size_t i = 0; i < due.size(); ++i) {
        const auto entry = due[i];
        if (!entry->owner.alive()) continue;
        if (entry->object) {
            entry->object->advanceTime(seconds);
            continue;
        }
        entry->wait -= seconds;
        if (entry->wait <= kTimeTolerance) {
            // Cleared before the call, so an advance started inside it cannot run the entry again.
            entry->owner = {};
            entry->call();
        }
    }
}

}  // namespace qb
