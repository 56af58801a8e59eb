/*
 * Cleans polygons and tests them in double precision. CleanIndices feeds the points in order to a
 * Cleaner, which keeps indices instead of coordinates so that results can be traced back to the
 * caller's list. MakeRing builds on that and then settles the winding by the sign of
 * TwiceSignedArea. IsSimpleRing does no cleaning: it rejects repeated neighbours and folds first,
 * then compares pairs of edges in a sweep along x.
 */
#include "platform/geometry/Ring_internal.h"

#include <algorithm>
#include <numeric>

namespace inkleap::geometry_detail {

std::vector<DVec> ToDVecs(std::span<const Vec2> points) {
  std::vector<DVec> out;
  out.reserve(points.size());
  for (Vec2 p : points) out.push_back(ToDVec(p));
  return out;
}

bool IsThinTriangle(DVec a, DVec b, DVec c, double tolerance) {
  const double longest = std::max({Distance(a, b), Distance(b, c), Distance(c, a)});
  // All three points coincide; this counts as thin and avoids dividing zero by zero.
  if (longest <= 0.0) return true;
  // Orient is base times height, so dividing by the longest side leaves the height over it. For
  // (0,0), (1,0.01), (2,0) that is 0.02 / 2 = 0.01.
  return std::fabs(Orient(a, b, c)) / longest <= tolerance;
}

namespace {

// Keeps `kept` free of near-duplicates and thin corners as points arrive in order.
class Cleaner {
 public:
  Cleaner(std::span<const DVec> points, double duplicateTolerance, double thinTolerance)
      : points_(points), duplicate_(duplicateTolerance), thin_(thinTolerance) {}

  // An open polyline keeps its last point: near duplicates before it give way instead.
  void PinLast(uint32_t index) { pinnedLast_ = index; }

  // Adds one point, then removes what it made redundant. Points must arrive in list order, since
  // only the tail of `kept` is checked.
  void Push(uint32_t index) {
    if (!kept.empty() && Near(kept.back(), index)) {
      // An ordinary near duplicate is dropped; the pinned last point instead pushes out its close
      // predecessors, though never the first point.
      if (index != pinnedLast_) return;
      while (kept.size() > 1 && Near(kept.back(), index)) kept.pop_back();
    }
    kept.push_back(index);
    // The new point completes the corner at the point before it. Removing that corner forms
    // another one further back, so the test repeats.
    while (kept.size() >= 3 && Thin(kept[kept.size() - 3], kept[kept.size() - 2], kept.back())) {
      kept.erase(kept.end() - 2);
      // Removing a spike's tip can bring its two sides together: after (0,0), (5,0), (0,0) loses
      // its middle, the remaining two coincide and one must go too.
      if (!Near(kept[kept.size() - 2], kept.back())) continue;
      if (kept.back() != pinnedLast_) {
        kept.pop_back();
      } else if (kept.size() > 2) {
        kept.erase(kept.end() - 2);
      } else {
        // Only the two ends of an open line are left, and both stay even when they coincide.
        break;
      }
    }
  }

  // Repeats the checks across the seam of a closed list until nothing changes.
  void CloseSeam() {
    // Each pass removes at most one point and starts again, because a removal gives the seam new
    // neighbours. The list shrinks on every repeat, so the loop ends.
    bool changed = true;
    while (changed && kept.size() >= 3) {
      changed = false;
      if (Near(kept.back(), kept.front())) {
        kept.pop_back();
        changed = true;
        continue;
      }
      const size_t n = kept.size();
      if (Thin(kept[n - 2], kept[n - 1], kept[0])) {
        kept.pop_back();
        changed = true;
      } else if (Thin(kept[n - 1], kept[0], kept[1])) {
        // The first point itself may go, so a closed result need not begin with index 0.
        kept.erase(kept.begin());
        changed = true;
      }
    }
  }

  std::vector<uint32_t> kept;

 private:
  bool Near(uint32_t a, uint32_t b) const { return Distance(points_[a], points_[b]) <= duplicate_; }
  bool Thin(uint32_t a, uint32_t b, uint32_t c) const {
    return thin_ >= 0.0 && IsThinTriangle(points_[a], points_[b], points_[c], thin_);
  }

  std::span<const DVec> points_;
  double duplicate_;
  double thin_;
  // Matches no real index, so nothing is pinned in a closed list.
  uint32_t pinnedLast_ = UINT32_MAX;
};

}  // namespace

std::vector<uint32_t> CleanIndices(std::span<const DVec> points, double duplicateTolerance,
                                   double thinTolerance, bool closed) {
  Cleaner cleaner(points, duplicateTolerance, thinTolerance);
  cleaner.kept.reserve(points.size());
  // Must come before the pushes, which check each index against the pinned one.
  if (!closed && !points.empty()) cleaner.PinLast(static_cast<uint32_t>(points.size() - 1));
  for (uint32_t i = 0; i < points.size(); ++i) cleaner.Push(i);
  if (closed) cleaner.CloseSeam();
  return cleaner.kept;
}

double TwiceSignedArea(std::span<const DVec> points) {
  const size_t n = points.size();
  if (n < 3) return 0.0;
  // Relative to the first point, so large coordinates do not swamp small outlines.
  const DVec origin = points[0];
  double sum = 0.0;
  // Sums a fan of triangles: a unit square gives 1 + 1 = 2, twice its area. Triangles that turn
  // clockwise count as negative, which is what makes concave outlines come out right.
  for (size_t i = 1; i + 1 < n; ++i) sum += Cross(points[i] - origin, points[i + 1] - origin);
  return sum;
}

namespace {

// Tells whether p lies between a and b only if p is already known to be on their line.
bool OnSegmentBox(DVec a, DVec b, DVec p) {
  return p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) &&
         p.y <= std::max(a.y, b.y);
}

// Closed segments ab and cd share at least one point.
bool SegmentsTouch(DVec a, DVec b, DVec c, DVec d) {
  const double d1 = Orient(c, d, a), d2 = Orient(c, d, b);
  const double d3 = Orient(a, b, c), d4 = Orient(a, b, d);
  // A proper crossing: each segment has its ends strictly on opposite sides of the other. The
  // return below handles an end lying exactly on the other's line.
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  return (d1 == 0 && OnSegmentBox(c, d, a)) || (d2 == 0 && OnSegmentBox(c, d, b)) ||
         (d3 == 0 && OnSegmentBox(a, b, c)) || (d4 == 0 && OnSegmentBox(a, b, d));
}

}  // namespace

bool IsSimpleRing(std::span<const DVec> points) {
  const size_t n = points.size();
  if (n < 3) return false;
  for (size_t i = 0; i < n; ++i) {
    const DVec a = points[(i + n - 1) % n], b = points[i], c = points[(i + 1) % n];
    if (Distance(a, b) == 0.0) return false;
    // Neighbouring edges may only share their corner: no fold back along the same line.
    if (Orient(a, b, c) == 0.0 && Dot(a - b, c - b) > 0.0) return false;
  }
  // Sweep along x: only edges whose x ranges overlap can meet.
  std::vector<double> minX(n), maxX(n);
  for (size_t i = 0; i < n; ++i) {
    minX[i] = std::min(points[i].x, points[(i + 1) % n].x);
    maxX[i] = std::max(points[i].x, points[(i + 1) % n].x);
  }
  std::vector<uint32_t> order(n);
  std::iota(order.begin(), order.end(), 0u);
  std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return minX[a] < minX[b]; });
  for (size_t oi = 0; oi < n; ++oi) {
    const uint32_t i = order[oi];
    const DVec a = points[i], b = points[(i + 1) % n];
    const double loY = std::min(a.y, b.y), hiY = std::max(a.y, b.y);
    // The edges are sorted by left end, so the first one starting beyond this edge's right end
    // rules out the rest.
    for (size_t oj = oi + 1; oj < n && minX[order[oj]] <= maxX[i]; ++oj) {
      const uint32_t j = order[oj];
      // Neighbours share a corner and would always count as touching; the first loop has already
      // checked them for folds.
      if ((i + 1) % n == j || (j + 1) % n == i) continue;
      const DVec c = points[j], d = points[(j + 1) % n];
      if (std::max(c.y, d.y) < loY || std::min(c.y, d.y) > hiY) continue;
      if (SegmentsTouch(a, b, c, d)) return false;
    }
  }
  return true;
}

Ring MakeRing(std::span<const Vec2> polygon, double duplicateTolerance, double thinTolerance) {
  const std::vector<DVec> all = ToDVecs(polygon);
  Ring ring;
  ring.source = CleanIndices(all, duplicateTolerance, thinTolerance, true);
  if (ring.source.size() < 3) {
    // Too little is left to form a polygon, so the ring comes back with both lists empty.
    ring.source.clear();
    return ring;
  }
  ring.points.reserve(ring.source.size());
  for (uint32_t i : ring.source) ring.points.push_back(all[i]);
  if (TwiceSignedArea(ring.points) < 0.0) {
    // Both lists are reversed together so that source[i] still belongs to points[i].
    std::reverse(ring.points.begin(), ring.points.end());
    std::reverse(ring.source.begin(), ring.source.end());
  }
  return ring;
}

double Extent(std::span<const Vec2> points) {
  if (points.empty()) return 0.0;
  double loX = points[0].x, hiX = loX, loY = points[0].y, hiY = loY;
  for (Vec2 p : points) {
    loX = std::min<double>(loX, p.x);
    hiX = std::max<double>(hiX, p.x);
    loY = std::min<double>(loY, p.y);
    hiY = std::max<double>(hiY, p.y);
  }
  return std::max(hiX - loX, hiY - loY);
}

}  // namespace inkleap::geometry_detail
