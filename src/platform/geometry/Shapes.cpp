/*
 * Builds point lists for circles, arcs, rounded rectangles and arrows, each returned as a new
 * vector. RoundedRectangle strings four quarter turns from ArcPoints together and then merges
 * coincident points, while the circle and the arrow are computed directly. The functions share no
 * state, so they can be called in any order.
 */
#include "platform/geometry/Shapes.h"

#include <cassert>
#include <cmath>

#include "platform/geometry/Polygon.h"

namespace inkleap {

std::vector<Vec2> CirclePoints(Vec2 center, float radius, int segments) {
  assert(segments >= 3 && "a circle needs at least 3 segments");
  std::vector<Vec2> out;
  out.reserve(static_cast<size_t>(segments));
  // Stops before i == segments, since that angle is a full turn and would repeat the first point:
  // 4 segments give 0, 90, 180 and 270 degrees.
  for (int i = 0; i < segments; ++i) {
    const float angle = 2.0f * PI * static_cast<float>(i) / static_cast<float>(segments);
    out.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
  }
  return out;
}

std::vector<Vec2> ArcPoints(Vec2 center, float radius, float startDegrees, float sweepDegrees, int segments) {
  assert(segments >= 1 && "an arc needs at least 1 segment");
  std::vector<Vec2> out;
  out.reserve(static_cast<size_t>(segments) + 1);
  for (int i = 0; i <= segments; ++i) {
    const float angle = (startDegrees + sweepDegrees * static_cast<float>(i) / static_cast<float>(segments)) * DEG2RAD;
    out.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
  }
  return out;
}

std::vector<Vec2> RoundedRectangle(Rect rect, float radius, int cornerSegments) {
  // A 4 x 2 rectangle asked for radius 5 gets 1, so neighbouring arcs can touch but not overlap.
  const float r = std::clamp(radius, 0.0f, 0.5f * std::min(rect.width, rect.height));
  const Vec2 lo = rect.Min(), hi = rect.Max();
  if (r <= 0.0f || cornerSegments < 1) return {{hi.x, lo.y}, hi, {lo.x, hi.y}, lo};
  // Corner centres from the bottom right, counter-clockwise, each arc a quarter turn on from the last.
  const Vec2 centres[4] = {{hi.x - r, lo.y + r}, {hi.x - r, hi.y - r}, {lo.x + r, hi.y - r}, {lo.x + r, lo.y + r}};
  std::vector<Vec2> out;
  out.reserve(4 * (static_cast<size_t>(cornerSegments) + 1));
  for (int c = 0; c < 4; ++c) {
    // c = 0 sweeps -90 to 0 degrees and c = 3 sweeps 180 to 270; the straight sides are the gaps
    // between one arc's last point and the next one's first.
    const std::vector<Vec2> arc = ArcPoints(centres[c], r, -90.0f + 90.0f * static_cast<float>(c), 90.0f, cornerSegments);
    out.insert(out.end(), arc.begin(), arc.end());
  }
  // A radius of half a side makes neighbouring arcs meet in one point.
  return RemoveDuplicatePoints(out, 1e-6f * std::max(rect.width, rect.height), true);
}

std::vector<Vec2> ArrowOutline(float length) {
  constexpr float SHAFT_HALF_WIDTH = 0.1f;
  constexpr float HEAD_HALF_WIDTH = 0.32f;
  constexpr float HEAD_LENGTH = 0.42f;
  const float tail = -0.5f * length;
  const float tip = 0.5f * length;
  // For length 2 the tip is at 1 and the neck at 0.16; the outline turns inward there, so the
  // polygon is concave.
  const float neck = tip - HEAD_LENGTH * length;
  const float shaft = SHAFT_HALF_WIDTH * length;
  const float head = HEAD_HALF_WIDTH * length;
  return {{tail, -shaft}, {neck, -shaft}, {neck, -head}, {tip, 0.0f}, {neck, head}, {neck, shaft}, {tail, shaft}};
}

}  // namespace inkleap
