#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/VectorLayer.h"

namespace qb {

/// Shows a vector drawing. It is hit on its whole bounds.
class Shape : public DisplayObject {
public:
    Graphics& graphics() { return drawing_.graphics; }

    Rect boundsUnder(const Matrix& matrix) const override {
        return matrix.apply(drawing_.graphics.bounds());
    }

protected:
    void paint(Painter& painter, const RenderState& state) override {
        drawing_.paint(painter, state);
    }

private:
    VectorLayer drawing_;
};

}  // namespace qb
