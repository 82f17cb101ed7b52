#pragma once

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace qb {

/// Holds the gate or a page on the native layer, over the menu. Its x = 0 is the left edge of what
/// a 4:3 screen shows.
class PageHolder : public Sprite {
public:
    /// Where the holder lies on the design stage.
    static constexpr double kLeft = 171;

    /// Stops the GPU stage and puts an empty holder over it.
    static PageHolder& open();

    /// Makes way for a page: hides the GPU layer, and closes when the GPU context is made anew.
    void hideGpuLayer(Callback<> beforeContextCloses = {});

    /// Goes, with all that it holds, and gives the screen back to the GPU stage.
    void close();
};

/// Dims the whole design stage and takes every touch that nothing above it takes. It belongs in a
/// sprite that has the holder's coordinates.
class Veil : public Quad {
public:
    static constexpr double kAlpha = 0.25;

    Veil();
};

}  // namespace qb
