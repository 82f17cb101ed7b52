#include "app/support/Teardown.h"

#include "platform/raster/Graphics.h"

namespace qb::clsSupport {

void DisposeOfSprite(Borrowed<Sprite> sprite) {
    if (!sprite.get()) return;
    sprite->removeChildren();
    sprite->graphics().clear();
    sprite->filters.clear();
    sprite->moveTo({});
    sprite->setScale(1);
    sprite->rotation = sprite->pivotX = sprite->pivotY = 0;
    // Last, as the parent may be its only owner.
    sprite->removeFromParent();
}

}  // namespace qb::clsSupport
