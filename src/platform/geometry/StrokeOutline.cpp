#include "platform/geometry/StrokeOutline.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>

#include "platform/geometry/Polygon.h"
#include "platform/geometry/Segment.h"
#include "platform/geometry/Shapes.h"

namespace inkleap {

namespace {

// Outline points are at least this share of the width apart (about 9 mm for a 0.15 m stroke, above
// Box2D's 5 mm slop, so decomposing the outline never has to weld points and lose area).
constexpr float SPACING_SHARE_OF_WIDTH = 1.0f / 16.0f;
// Loops of the outline spanning less than this many widths along the stroke are overlaps on the
// inside of a bend (or of a cap) and are cut; longer ones are the stroke crossing itself and stay.
constexpr float LOOP_WIDTHS = 4.0f;
// How many earlier outline points a new edge is checked against.
constexpr size_t LOOP_WINDOW = 96;
// Bends flatter than this (radians) need no join points.
constexpr float STRAIGHT_BEND = 1e-4f;

// Outline points with the distance along the stroke (units) each one was made at.
struct Trace {
  std::vector<Vec2> points;
  std::vector<float> along;
};

// Appends a point, first cutting the loop its new edge closes with an earlier edge when that loop is
// short along the stroke: the overlap inside a bend is replaced by the point where the edges cross.
class LoopCutter {
 public:
  explicit LoopCutter(float maxLoop) : maxLoop_(maxLoop) {}

  void Append(Vec2 point, float along) {
    std::vector<Vec2>& pts = trace.points;
    if (pts.size() >= 3) {
      const Vec2 from = pts.back();
      const Vec2 lo{std::min(from.x, point.x), std::min(from.y, point.y)};
      const Vec2 hi{std::max(from.x, point.x), std::max(from.y, point.y)};
      // Edge m -> m+1 would cut away points m+1 .. back; going back, that span along the stroke
      // only grows, so the scan stops once it is longer than a bend's overlap can be.
      float spanLo = trace.along.back(), spanHi = spanLo;
      const size_t first = pts.size() > LOOP_WINDOW + 2 ? pts.size() - LOOP_WINDOW - 2 : 0;
      size_t cut = SIZE_MAX;
      SegmentHit cross;
      for (size_t m = pts.size() - 2; m-- > first;) {
        spanLo = std::min(spanLo, trace.along[m + 1]);
        spanHi = std::max(spanHi, trace.along[m + 1]);
        if (spanHi - spanLo > maxLoop_) break;
        const Vec2 a = pts[m], b = pts[m + 1];
        if (std::max(a.x, b.x) < lo.x || std::min(a.x, b.x) > hi.x || std::max(a.y, b.y) < lo.y || std::min(a.y, b.y) > hi.y) {
          continue;
        }
        const std::optional<SegmentHit> hit = IntersectSegments(a, b, from, point);
        // The earliest crossing closes the largest loop, which swallows any later ones.
        if (hit && hit->t > 0.0f && hit->t < 1.0f && hit->u > 0.0f && hit->u < 1.0f) {
          cut = m;
          cross = *hit;
        }
      }
      if (cut != SIZE_MAX) {
        const float at = trace.along[cut + 1];
        pts.resize(cut + 1);
        trace.along.resize(cut + 1);
        pts.push_back(cross.point);
        trace.along.push_back(at);
      }
    }
    pts.push_back(point);
    trace.along.push_back(along);
  }

  Trace trace;

 private:
  float maxLoop_;
};

// Outer side of a bend at `corner` from offset normal `from` to `to` (unit vectors).
void AddOuterJoin(LoopCutter& side, Vec2 corner, Vec2 from, Vec2 to, float halfWidth, float along,
                  const StrokeBandDef& def) {
  const float bend = std::atan2(Cross(from, to), Dot(from, to));
  const float spacing = def.width * SPACING_SHARE_OF_WIDTH;
  const float arcLength = std::fabs(bend) * halfWidth;
  if (arcLength < spacing) {
    // A slight bend: the arc's middle point alone, still half a width from the corner.
    side.Append(corner + (from + to).Normalized() * halfWidth, along);
    return;
  }
  if (def.join == StrokeJoin::Round) {
    const int wanted = static_cast<int>(std::ceil(std::fabs(bend) / PI * static_cast<float>(def.roundSegments)));
    const int steps = std::clamp(wanted, 1, static_cast<int>(arcLength / spacing));
    for (int s = 0; s <= steps; ++s) {
      const float degrees = bend * RAD2DEG * static_cast<float>(s) / static_cast<float>(steps);
      side.Append(corner + Rotate(from, degrees) * halfWidth, along);
    }
    return;
  }
  const float cosHalf = std::sqrt(std::max(0.0f, 0.5f * (1.0f + Dot(from, to))));
  if (cosHalf > 1.0f / def.miterLimit) {
    side.Append(corner + (from + to).Normalized() * (halfWidth / cosHalf), along);
  } else {
    side.Append(corner + from * halfWidth, along);
    side.Append(corner + to * halfWidth, along);
  }
}

// One side of the band walking forward; `sign` -1 is the right side, +1 the left.
Trace BuildSide(const std::vector<Vec2>& pts, const std::vector<float>& along, float halfWidth, float sign,
                const StrokeBandDef& def) {
  LoopCutter side(LOOP_WIDTHS * def.width);
  const size_t n = pts.size();
  Vec2 normal = Perp((pts[1] - pts[0]).Normalized()) * sign;
  side.Append(pts[0] + normal * halfWidth, along[0]);
  for (size_t i = 1; i + 1 < n; ++i) {
    const Vec2 next = Perp((pts[i + 1] - pts[i]).Normalized()) * sign;
    const float bend = std::atan2(Cross(normal, next), Dot(normal, next));
    if (std::fabs(bend) < STRAIGHT_BEND) {
      side.Append(pts[i] + next * halfWidth, along[i]);
    } else if (bend * sign < 0.0f) {
      // This side is outside the bend: the path turns away from it.
      AddOuterJoin(side, pts[i], normal, next, halfWidth, along[i], def);
    } else {
      side.Append(pts[i] + normal * halfWidth, along[i]);
      side.Append(pts[i] + next * halfWidth, along[i]);
    }
    normal = next;
  }
  side.Append(pts[n - 1] + normal * halfWidth, along[n - 1]);
  return std::move(side.trace);
}

void AddCap(Trace& out, Vec2 center, Vec2 direction, float halfWidth, float along, const StrokeBandDef& def) {
  if (def.cap != StrokeCap::Round) return;
  const std::vector<Vec2> cap = RoundCap(center, direction, halfWidth, def.roundSegments);
  for (size_t i = 1; i + 1 < cap.size(); ++i) {
    out.points.push_back(cap[i]);
    out.along.push_back(along);
  }
}

}  // namespace

std::vector<Vec2> StrokeBandOutline(std::span<const Vec2> points, const StrokeBandDef& def) {
  assert(def.width > 0.0f && def.roundSegments >= 1 && def.miterLimit >= 1.0f && "invalid StrokeBandDef");
  const float halfWidth = def.width * 0.5f;
  const float merge = def.width * SPACING_SHARE_OF_WIDTH;
  std::vector<Vec2> pts = RemoveDuplicatePoints(points, merge, false);
  if (pts.size() == 2 && Distance(pts[0], pts[1]) <= merge) pts.pop_back();
  if (pts.empty()) return {};
  if (pts.size() == 1) {
    if (def.cap == StrokeCap::Butt) return {};
    return CirclePoints(pts[0], halfWidth, 2 * def.roundSegments);
  }
  std::vector<float> along{0.0f};
  for (size_t i = 1; i < pts.size(); ++i) along.push_back(along.back() + Distance(pts[i - 1], pts[i]));

  // Right side forward, end cap, left side back, start cap.
  Trace ring = BuildSide(pts, along, halfWidth, -1.0f, def);
  const size_t rightCount = ring.points.size();
  AddCap(ring, pts.back(), (pts[pts.size() - 1] - pts[pts.size() - 2]).Normalized(), halfWidth, along.back(), def);
  const Trace left = BuildSide(pts, along, halfWidth, 1.0f, def);
  ring.points.insert(ring.points.end(), left.points.rbegin(), left.points.rend());
  ring.along.insert(ring.along.end(), left.along.rbegin(), left.along.rend());
  AddCap(ring, pts.front(), (pts[0] - pts[1]).Normalized(), halfWidth, 0.0f, def);

  // A second cut over the whole ring catches caps and short end segments poking through the inside
  // of a bend. Starting halfway along the right side keeps both caps away from the ring's seam.
  LoopCutter whole(LOOP_WIDTHS * def.width);
  const size_t start = rightCount / 2;
  for (size_t k = 0; k < ring.points.size(); ++k) {
    const size_t i = (start + k) % ring.points.size();
    whole.Append(ring.points[i], ring.along[i]);
  }
  return RemoveDuplicatePoints(whole.trace.points, merge, true);
}

std::vector<Vec2> RoundCap(Vec2 center, Vec2 direction, float radius, int segments) {
  assert(segments >= 1 && "a cap needs at least one segment");
  const Vec2 dir = direction.Normalized();
  const float startDegrees = std::atan2(-dir.x, dir.y) * RAD2DEG;  // angle of -Perp(dir)
  return ArcPoints(center, radius, startDegrees, 180.0f, segments);
}

std::array<Vec2, 4> SegmentRectangle(Vec2 a, Vec2 b, float width) {
  Vec2 dir = (b - a).Normalized();
  if (dir == Vec2{}) dir = {1.0f, 0.0f};
  const Vec2 side = Perp(dir) * (width * 0.5f);
  return {a - side, b - side, b + side, a + side};
}

}  // namespace inkleap
