#pragma once

#include "platform/display/DisplayObject.h"

/// Angles, distances and scaling. Angles are in degrees, clockwise from the right.
namespace qb::Utils {

/// Takes off or adds one turn, if the angle is above 360 or below 0.
double fixAngle(double angle);

/// The smaller angle between two directions: 0 to 180.
double angleDiff(double a1, double a2);

/// The sense of the shorter turn: -1 for anticlockwise, else 1.
int turnDirection(double oldAngle, double newAngle);

/// In both, the angle in degrees goes through `fixAngle`.
double toDegrees(double value);
double toRadians(double value);

double pointAngle(Point from, Point to);
double getAngle(const DisplayObject& source, const DisplayObject& target);

double getDistance(Point a, Point b);
double distance(const DisplayObject& a, const DisplayObject& b);

Point scalePoint(Point point, double scale);
Rect scaleRectangle(const Rect& rect, double scale);
void scaleWithPosition(DisplayObject& object, double scale);

}  // namespace qb::Utils
