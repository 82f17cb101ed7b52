#pragma once

#include "platform/display/CachedPicture.h"

namespace qb {

class DisplayObject;

/// Shows a display object through its filters, which run on the CPU whichever painter asks.
class FilterLayer {
public:
    void paint(DisplayObject& object, Painter& painter, const RenderState& state);

private:
    CachedPicture picture_;
};

}  // namespace qb
