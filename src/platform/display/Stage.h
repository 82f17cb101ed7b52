#pragma once

#include "platform/display/Sprite.h"

namespace qb {

/// The root of a layer's display tree.
class Stage : public Sprite {
public:
    double stageWidth = 0;
    double stageHeight = 0;

    /// Sends the per-frame event to all that is on the stage.
    void enterFrame();
};

}  // namespace qb
