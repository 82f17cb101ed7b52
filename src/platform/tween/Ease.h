#pragma once

namespace qb {

enum class Ease { Linear, QuadOut, CubicIn, CubicOut, CubicInOut, BounceOut, ElasticOut };

/// How far along its way a tween is when the fraction `t` of its time has passed.
double eased(Ease ease, double t);

}  // namespace qb
