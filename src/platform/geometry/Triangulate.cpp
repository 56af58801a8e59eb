#include "platform/geometry/Triangulate.h"

#include <algorithm>

#include "platform/geometry/Triangulate_internal.h"

namespace inkleap {

namespace geometry_detail {

namespace {

// Clips ears off a doubly linked ring. Only corners that are not strictly convex can lie inside an
// ear, and a corner only ever becomes more convex as ears are cut next to it, so those candidates
// are kept once, sorted along the ring's longer axis, and skipped lazily when they turn convex.
class EarClipper {
 public:
  EarClipper(const std::vector<DVec>& points, double thinTolerance)
      : pts_(points), thin_(thinTolerance), prev_(points.size()), next_(points.size()),
        alive_(points.size(), true), reflex_(points.size(), false) {
    const size_t n = points.size();
    double loX = pts_[0].x, hiX = loX, loY = pts_[0].y, hiY = loY;
    for (size_t i = 0; i < n; ++i) {
      prev_[i] = static_cast<uint32_t>((i + n - 1) % n);
      next_[i] = static_cast<uint32_t>((i + 1) % n);
      loX = std::min(loX, pts_[i].x);
      hiX = std::max(hiX, pts_[i].x);
      loY = std::min(loY, pts_[i].y);
      hiY = std::max(hiY, pts_[i].y);
    }
    alongX_ = hiX - loX >= hiY - loY;
    for (uint32_t i = 0; i < n; ++i) {
      reflex_[i] = Orient(pts_[prev_[i]], pts_[i], pts_[next_[i]]) <= 0.0;
      if (reflex_[i]) candidates_.push_back(i);
    }
    std::sort(candidates_.begin(), candidates_.end(), [&](uint32_t a, uint32_t b) { return Key(a) < Key(b); });
    count_ = n;
  }

  Result<std::vector<TriangleIndices>> Run() {
    std::vector<TriangleIndices> triangles;
    triangles.reserve(pts_.size() - 2);
    uint32_t ear = 0, stop = 0;
    bool relaxed = false;
    while (count_ > 3) {
      const uint32_t p = prev_[ear], n = next_[ear];
      if (IsEar(p, ear, n, relaxed)) {
        triangles.push_back({p, ear, n});
        Remove(ear);
        relaxed = false;
        // Moving on past the neighbour spreads the cuts around instead of fanning from one corner.
        ear = next_[Settle(p, n)];
        stop = ear;
        continue;
      }
      ear = n;
      if (ear == stop) {
        // A full lap without an ear: retry once letting corners on an ear's edge through.
        if (relaxed) return Error{"triangulation found no ear; the polygon may touch itself"};
        relaxed = true;
      }
    }
    const uint32_t p = prev_[ear], n = next_[ear];
    if (Orient(pts_[p], pts_[ear], pts_[n]) > 0.0 && !IsThinTriangle(pts_[p], pts_[ear], pts_[n], thin_)) {
      triangles.push_back({p, ear, n});
    }
    return triangles;
  }

 private:
  double Key(uint32_t i) const { return alongX_ ? pts_[i].x : pts_[i].y; }
  double Side(uint32_t i) const { return alongX_ ? pts_[i].y : pts_[i].x; }

  void Remove(uint32_t i) {
    next_[prev_[i]] = next_[i];
    prev_[next_[i]] = prev_[i];
    alive_[i] = false;
    --count_;
  }

  bool Thin(uint32_t i) const { return IsThinTriangle(pts_[prev_[i]], pts_[i], pts_[next_[i]], thin_); }

  // After a cut between neighbours `left` and `right`, only their corners changed: drops whichever
  // became thin (its neighbour's corner then changes in turn) and updates convexity. Returns the
  // surviving right neighbour.
  uint32_t Settle(uint32_t left, uint32_t right) {
    while (count_ > 3) {
      if (Thin(left)) {
        const uint32_t before = prev_[left];
        Remove(left);
        left = before;
      } else if (Thin(right)) {
        const uint32_t after = next_[right];
        Remove(right);
        right = after;
      } else {
        break;
      }
    }
    for (uint32_t i : {left, right}) {
      if (reflex_[i] && Orient(pts_[prev_[i]], pts_[i], pts_[next_[i]]) > 0.0) reflex_[i] = false;
    }
    return right;
  }

  bool IsEar(uint32_t p, uint32_t v, uint32_t n, bool relaxed) const {
    const DVec a = pts_[p], b = pts_[v], c = pts_[n];
    if (Orient(a, b, c) <= 0.0) return false;
    const double lo = std::min({Key(p), Key(v), Key(n)}), hi = std::max({Key(p), Key(v), Key(n)});
    const double sideLo = std::min({Side(p), Side(v), Side(n)});
    const double sideHi = std::max({Side(p), Side(v), Side(n)});
    auto it = std::lower_bound(candidates_.begin(), candidates_.end(), lo,
                               [&](uint32_t i, double key) { return Key(i) < key; });
    for (; it != candidates_.end() && Key(*it) <= hi; ++it) {
      const uint32_t r = *it;
      if (!alive_[r] || !reflex_[r] || r == p || r == n) continue;
      if (Side(r) < sideLo || Side(r) > sideHi) continue;
      const DVec q = pts_[r];
      const double o1 = Orient(a, b, q), o2 = Orient(b, c, q), o3 = Orient(c, a, q);
      const bool blocks = relaxed ? (o1 > 0.0 && o2 > 0.0 && o3 > 0.0) : (o1 >= 0.0 && o2 >= 0.0 && o3 >= 0.0);
      if (blocks) return false;
    }
    return true;
  }

  const std::vector<DVec>& pts_;
  double thin_;
  std::vector<uint32_t> prev_, next_;
  std::vector<bool> alive_, reflex_;
  std::vector<uint32_t> candidates_;
  bool alongX_ = true;
  size_t count_ = 0;
};

}  // namespace

Result<std::vector<TriangleIndices>> EarClip(const std::vector<DVec>& points, double thinTolerance) {
  if (points.size() < 3) return Error{"polygon has fewer than 3 distinct points"};
  if (points.size() == 3) return std::vector<TriangleIndices>{{0, 1, 2}};
  return EarClipper(points, thinTolerance).Run();
}

}  // namespace geometry_detail

namespace {

// Repeats and straight corners are judged relative to the polygon's size, so pixels and metres alike work.
constexpr double RELATIVE_TOLERANCE = 1e-6;

}  // namespace

Result<std::vector<TriangleIndices>> Triangulate(std::span<const Vec2> polygon) {
  if (polygon.size() < 3) return Error{"polygon has fewer than 3 points"};
  const double tolerance = geometry_detail::Extent(polygon) * RELATIVE_TOLERANCE;
  const geometry_detail::Ring ring = geometry_detail::MakeRing(polygon, tolerance, tolerance);
  if (ring.points.size() < 3) return Error{"polygon has no area"};
  if (!geometry_detail::IsSimpleRing(ring.points)) return Error{"polygon intersects itself"};
  Result<std::vector<TriangleIndices>> local = geometry_detail::EarClip(ring.points, tolerance);
  if (!local) return local;
  std::vector<TriangleIndices> triangles = std::move(local).Value();
  for (TriangleIndices& t : triangles) {
    for (uint32_t& i : t) i = ring.source[i];
  }
  return triangles;
}

}  // namespace inkleap
