/*
 * Sends the frame event to the objects that listen when the frame begins, gathered beforehand,
 * parents first, so that listeners may change the tree.
 */
#include "platform/display/Stage.h"

#include "platform/base/FrameClock.h"

namespace qb {
namespace {

void collectListening(DisplayObject& object, Snapshot<DisplayObject*>& listening) {
    if (object.hasEventListener(EnterFrameEvent::ENTER_FRAME)) listening.add(&object);
    if (const Sprite* sprite = object.asSprite()) {
        for (const auto& child : sprite->children()) collectListening(*child, listening);
    }
}

}  // namespace

void Stage::enterFrame() {
    const DeferredFree deferred;
    Snapshot<DisplayObject*> listening;
    collectListening(*this, listening);

    EnterFrameEvent event(kFrameSeconds);
    for (std::size_t i = 0; i < listening.size(); ++i) {
        // An earlier listener may have taken this object off the stage.
        if (contains(listening[i])) listening[i]->dispatchEvent(event);
    }
}

}  // namespace qb
