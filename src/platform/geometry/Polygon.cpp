/*
 * Computes measures and yes-or-no tests straight from point lists, holding no state between calls.
 * Areas, centroids, lengths and turning angles are summed in double, while the point-in-polygon
 * test and the bounding box stay in float. Both winding functions rest on the sign of SignedArea,
 * and the simplicity test and point removal hand over to the geometry_detail helpers.
 */
#include "platform/geometry/Polygon.h"

#include <algorithm>
#include <cmath>

#include "platform/geometry/Ring_internal.h"

namespace inkleap {

using geometry_detail::DVec;

float SignedArea(std::span<const Vec2> polygon) {
  return static_cast<float>(0.5 * geometry_detail::TwiceSignedArea(geometry_detail::ToDVecs(polygon)));
}

bool IsCounterClockwise(std::span<const Vec2> polygon) { return SignedArea(polygon) > 0.0f; }

std::vector<Vec2> MakeCounterClockwise(std::span<const Vec2> polygon) {
  std::vector<Vec2> out(polygon.begin(), polygon.end());
  // An outline with zero area has no winding and keeps its order.
  if (SignedArea(polygon) < 0.0f) std::reverse(out.begin(), out.end());
  return out;
}

Vec2 Centroid(std::span<const Vec2> polygon) {
  if (polygon.empty()) return {};
  const DVec origin = geometry_detail::ToDVec(polygon[0]);
  double twiceArea = 0.0, cx = 0.0, cy = 0.0;
  for (size_t i = 1; i + 1 < polygon.size(); ++i) {
    const DVec a = geometry_detail::ToDVec(polygon[i]) - origin;
    const DVec b = geometry_detail::ToDVec(polygon[i + 1]) - origin;
    const double cross = geometry_detail::Cross(a, b);
    twiceArea += cross;
    cx += (a.x + b.x) * cross;
    cy += (a.y + b.y) * cross;
  }
  const double extent = geometry_detail::Extent(polygon);
  // Area grows with the square of the size, so the limit does too: an outline 10 units wide counts
  // as arealess at 1e-7 or less. This also keeps the divisions by twiceArea below away from zero.
  if (std::fabs(twiceArea) <= 1e-9 * extent * extent) {
    double sx = 0.0, sy = 0.0;
    for (Vec2 p : polygon) {
      sx += p.x;
      sy += p.y;
    }
    const auto n = static_cast<double>(polygon.size());
    return {static_cast<float>(sx / n), static_cast<float>(sy / n)};
  }
  // The triangle fan from `origin` gives sum((a + b) * cross) / (3 * 2A) relative to it.
  return {static_cast<float>(origin.x + cx / (3.0 * twiceArea)), static_cast<float>(origin.y + cy / (3.0 * twiceArea))};
}

bool PointInPolygon(Vec2 point, std::span<const Vec2> polygon) {
  bool inside = false;
  const size_t n = polygon.size();
  // For an empty polygon n - 1 wraps round, but the loop body then never runs and j is not used.
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vec2 a = polygon[i], b = polygon[j];
    // Counts the edges crossed by a ray going right from the point. A corner exactly at the ray's
    // height counts as below it, so a corner shared by two edges is not counted twice where the
    // outline passes through. The test also rules out level edges, so b.y - a.y below is not zero.
    if ((a.y > point.y) != (b.y > point.y)) {
      const float x = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
      if (point.x < x) inside = !inside;
    }
  }
  return inside;
}

bool IsConvex(std::span<const Vec2> polygon) {
  // Edges of non-zero length, in order.
  std::vector<DVec> edges;
  edges.reserve(polygon.size());
  for (size_t i = 0; i < polygon.size(); ++i) {
    const DVec e = geometry_detail::ToDVec(polygon[(i + 1) % polygon.size()]) - geometry_detail::ToDVec(polygon[i]);
    if (e.x != 0.0 || e.y != 0.0) edges.push_back(e);
  }
  // Skipping repeated points may leave too few edges to enclose an area.
  if (edges.size() < 3) return false;
  int sign = 0;
  double turning = 0.0;
  for (size_t i = 0; i < edges.size(); ++i) {
    const DVec a = edges[i], b = edges[(i + 1) % edges.size()];
    const double cross = geometry_detail::Cross(a, b), dot = geometry_detail::Dot(a, b);
    // A turn below about a micro-radian counts as straight.
    if (std::fabs(cross) > 1e-6 * geometry_detail::Length(a) * geometry_detail::Length(b)) {
      const int s = cross > 0.0 ? 1 : -1;
      if (sign != 0 && s != sign) return false;
      sign = s;
    } else if (dot < 0.0) {
      // The edges lie on one line but point opposite ways, so the outline doubles back in a spike.
      return false;
    }
    // Adds up the signed corner angles: a square makes four quarter turns, 2 pi in all, while a
    // five-pointed star makes five turns of 144 degrees, 4 pi.
    turning += std::atan2(cross, dot);
  }
  // A star polygon turns the same way at every corner but winds more than once.
  return sign != 0 && std::fabs(std::fabs(turning) - 2.0 * PI) < 1e-3;
}

bool IsSimple(std::span<const Vec2> polygon) {
  return geometry_detail::IsSimpleRing(geometry_detail::ToDVecs(polygon));
}

float PolylineLength(std::span<const Vec2> points, bool closed) {
  if (points.size() < 2) return 0.0f;
  double sum = 0.0;
  for (size_t i = 0; i + 1 < points.size(); ++i) sum += Distance(points[i], points[i + 1]);
  // Two points with `closed` set give the way there and back, twice their distance.
  if (closed) sum += Distance(points.back(), points.front());
  return static_cast<float>(sum);
}

Rect BoundingBox(std::span<const Vec2> points) {
  if (points.empty()) return {};
  Vec2 lo = points[0], hi = points[0];
  for (Vec2 p : points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

namespace {

// Cleaning works on indices, so the points returned are the caller's own floats, not values
// converted back from double.
std::vector<Vec2> Keep(std::span<const Vec2> points, double duplicateTolerance, double thinTolerance, bool closed) {
  const std::vector<DVec> all = geometry_detail::ToDVecs(points);
  std::vector<Vec2> out;
  for (uint32_t i : geometry_detail::CleanIndices(all, duplicateTolerance, thinTolerance, closed)) out.push_back(points[i]);
  return out;
}

}  // namespace

std::vector<Vec2> RemoveDuplicatePoints(std::span<const Vec2> points, float tolerance, bool closed) {
  // The negative thin tolerance turns the corner test off, so only near duplicates are dropped.
  return Keep(points, tolerance, -1.0, closed);
}

std::vector<Vec2> RemoveCollinearPoints(std::span<const Vec2> points, float tolerance, bool closed) {
  return Keep(points, tolerance, tolerance, closed);
}

}  // namespace inkleap
