#pragma once
// Line segments: intersection, closest point, distance.

#include <optional>

#include "platform/core/Math.h"

namespace inkleap {

// Where two segments meet: point = a + t (b - a) = c + u (d - c), with t and u in 0..1.
struct SegmentHit {
  Vec2 point;
  float t = 0.0f;
  float u = 0.0f;
};

// Intersection of segments ab and cd, touching ends included. Overlapping collinear segments give
// the first shared point along ab.
std::optional<SegmentHit> IntersectSegments(Vec2 a, Vec2 b, Vec2 c, Vec2 d);

// The point of segment ab nearest to p (a for a zero-length segment).
Vec2 ClosestPointOnSegment(Vec2 p, Vec2 a, Vec2 b);

// Distance (units) from p to segment ab.
float DistancePointSegment(Vec2 p, Vec2 a, Vec2 b);

}  // namespace inkleap
