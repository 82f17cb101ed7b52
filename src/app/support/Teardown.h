#pragma once

#include "platform/display/Sprite.h"

namespace qb::clsSupport {

/// Empties a sprite, takes it from its parent and resets its transform. Does nothing for null.
void DisposeOfSprite(Borrowed<Sprite> sprite);

}  // namespace qb::clsSupport
