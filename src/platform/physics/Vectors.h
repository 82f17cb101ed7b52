#pragma once

#include "platform/geom/Point.h"

struct b2Vec2;

// For the sources of this folder only.
namespace qb {

b2Vec2 toVec(Point point);
Point toPoint(b2Vec2 vector);

}  // namespace qb
