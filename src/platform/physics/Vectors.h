#pragma once

#include <box2d/box2d.h>

#include "platform/geom/Point.h"

// For the sources of this folder only.
namespace qb {

inline b2Vec2 toVec(Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

inline Point toPoint(b2Vec2 vector) {
    return {vector.x, vector.y};
}

}  // namespace qb
