#pragma once
// Outlines of simple shapes for the renderer and for colliders drawn from their shapes.

#include <vector>

#include "platform/core/Math.h"

namespace inkleap {

// `segments` (>= 3) points evenly around a circle, counter-clockwise from angle 0 (+x).
std::vector<Vec2> CirclePoints(Vec2 center, float radius, int segments);

// `segments` + 1 points along an arc from `startDegrees`, turning `sweepDegrees` (negative:
// clockwise); both ends included.
std::vector<Vec2> ArcPoints(Vec2 center, float radius, float startDegrees, float sweepDegrees, int segments);

// Outline of `rect` with corners rounded by `radius` (clamped to half the shorter side; 0 gives the
// four corners), `cornerSegments` segments per corner, counter-clockwise (y up) from the bottom right.
std::vector<Vec2> RoundedRectangle(Rect rect, float radius, int cornerSegments);

// A solid arrow along +x, `length` long and centred on the origin, counter-clockwise: a shaft of
// 0.2 × length and a head 0.64 × length wide and 0.42 × length long.
std::vector<Vec2> ArrowOutline(float length);

}  // namespace inkleap
