/*
 * Finds the touches whose `path` holds a given object, compared by identity.
 */
#include "platform/display/Touch.h"

#include <algorithm>

namespace qb {

bool Touch::isTouching(Borrowed<const DisplayObject> object) const {
    // Null matches no touch, even if a link gives null.
    return object.get() &&
           std::ranges::any_of(path, [&](const auto& link) { return link.get() == object.get(); });
}

std::vector<Ref<const Touch>> TouchEvent::getTouches(Borrowed<const DisplayObject> object) const {
    std::vector<Ref<const Touch>> found;
    for (const auto& candidate : all_) {
        if (candidate->isTouching(object)) found.push_back(candidate);
    }
    return found;
}

// Gives the first match in the order of `all_`, or null if there is none.
Ref<const Touch> TouchEvent::getTouch(Borrowed<const DisplayObject> object) const {
    const auto found = std::ranges::find_if(
        all_, [&](const auto& candidate) { return candidate->isTouching(object); });
    return found == all_.end() ? nullptr : *found;
}

}  // namespace qb
