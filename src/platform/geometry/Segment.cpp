/*
 * Intersects segments and finds nearest points on them. IntersectSegments converts to double and
 * separates crossing lines from parallel ones, then treats zero-length segments and overlaps as
 * cases of their own; its hits all go through MakeHit, which clamps both parameters. The
 * closest-point functions work directly in float.
 */
#include "platform/geometry/Segment.h"

#include <algorithm>
#include <cmath>

#include "platform/geometry/Ring_internal.h"

namespace inkleap {

using geometry_detail::DVec;

namespace {

// Slack on the segment parameters so that touching ends survive rounding.
constexpr double PARAMETER_SLACK = 1e-9;

// Parameter of p projected on ab (0 for a zero-length ab).
double Project(DVec p, DVec a, DVec b) {
  const DVec r = b - a;
  const double rr = geometry_detail::Dot(r, r);
  return rr > 0.0 ? geometry_detail::Dot(p - a, r) / rr : 0.0;
}

SegmentHit MakeHit(DVec a, DVec b, double t, double u) {
  // Brings values let through by the slack, such as -1e-10, back into 0..1.
  t = std::clamp(t, 0.0, 1.0);
  u = std::clamp(u, 0.0, 1.0);
  return {{static_cast<float>(a.x + (b.x - a.x) * t), static_cast<float>(a.y + (b.y - a.y) * t)},
          static_cast<float>(t), static_cast<float>(u)};
}

}  // namespace

std::optional<SegmentHit> IntersectSegments(Vec2 a2, Vec2 b2, Vec2 c2, Vec2 d2) {
  const DVec a = geometry_detail::ToDVec(a2), b = geometry_detail::ToDVec(b2);
  const DVec c = geometry_detail::ToDVec(c2), d = geometry_detail::ToDVec(d2);
  const DVec r = b - a, s = d - c, ac = c - a;
  const double denom = geometry_detail::Cross(r, s);
  const double scale = std::max(geometry_detail::Dot(r, r), geometry_detail::Dot(s, s));
  // The limit grows with squared length, as the cross product does, so the choice does not depend
  // on the units.
  if (std::fabs(denom) > 1e-12 * scale) {
    // For (0,0)-(4,0) and (1,-1)-(1,1), denom is 8, t = 2 / 8 = 0.25 and u = 4 / 8 = 0.5, meeting
    // at (1,0).
    const double t = geometry_detail::Cross(ac, s) / denom;
    const double u = geometry_detail::Cross(ac, r) / denom;
    if (t < -PARAMETER_SLACK || t > 1.0 + PARAMETER_SLACK || u < -PARAMETER_SLACK || u > 1.0 + PARAMETER_SLACK) {
      return std::nullopt;
    }
    return MakeHit(a, b, t, u);
  }
  // Parallel: they meet only along a common line.
  const double rLen = geometry_detail::Length(r), sLen = geometry_detail::Length(s);
  if (rLen == 0.0 && sLen == 0.0) {
    if (a.x == c.x && a.y == c.y) return MakeHit(a, b, 0.0, 0.0);
    return std::nullopt;
  }
  if (rLen == 0.0) {
    // ab is a point: on cd?
    const double u = Project(a, c, d);
    if (std::fabs(geometry_detail::Cross(a - c, s)) > 1e-9 * sLen * sLen || u < -PARAMETER_SLACK || u > 1.0 + PARAMETER_SLACK) {
      return std::nullopt;
    }
    return MakeHit(a, b, 0.0, u);
  }
  // The lines are parallel but apart. A zero-length cd is tested here too, and then t0 equals t1
  // below.
  if (std::fabs(geometry_detail::Cross(ac, r)) > 1e-9 * rLen * std::max(rLen, geometry_detail::Length(ac))) {
    return std::nullopt;
  }
  const double t0 = Project(c, a, b), t1 = Project(d, a, b);
  // Clips cd's span to ab: for ab from 0 to 4 and cd from 6 to 2 on one line, t0 = 1.5 and t1 =
  // 0.5 give 0.5 to 1, so the hit is at 2 with u = 1.
  const double lo = std::max(0.0, std::min(t0, t1)), hi = std::min(1.0, std::max(t0, t1));
  if (lo > hi + PARAMETER_SLACK) return std::nullopt;
  const DVec p{a.x + r.x * lo, a.y + r.y * lo};
  return MakeHit(a, b, lo, Project(p, c, d));
}

Vec2 ClosestPointOnSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float len2 = ab.LengthSquared();
  if (len2 <= 0.0f) return a;
  // Clamping moves a projection that falls beyond an end back to that end.
  return a + ab * Clamp01(Dot(p - a, ab) / len2);
}

float DistancePointSegment(Vec2 p, Vec2 a, Vec2 b) { return Distance(p, ClosestPointOnSegment(p, a, b)); }

}  // namespace inkleap
