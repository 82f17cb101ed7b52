/*
 * Converts between the platform's points and Box2D's single-precision vectors, without scaling
 * units.
 */
#include "platform/physics/Vectors.h"

#include <box2d/box2d.h>

namespace qb {

b2Vec2 toVec(Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

Point toPoint(b2Vec2 vector) {
    return {vector.x, vector.y};
}

}  // namespace qb
