#include "platform/graphics/StrokeStrip_internal.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/FringedFill_internal.h"
#include "platform/render/Tessellator.h"

namespace inkleap {

namespace {

// Sharpest bend (radians) drawn with mitred sides.
constexpr float MAX_BEND = 0.6f;
// Points closer than this (pixels) are one point.
constexpr float SAME_POINT = 1e-2f;

// Appends the half circle around `center` from direction `from`, turning `sweep` radians, without its ends.
void AppendArc(std::vector<Vec2>& out, Vec2 center, Vec2 from, float radius, int steps, float sweep) {
  for (int i = 1; i < steps; ++i) out.push_back(center + Rotate(from, sweep * RAD2DEG * static_cast<float>(i) / steps) * radius);
}

}  // namespace

bool FillStrokeStrip(DrawList& list, std::span<const Vec2> points, float width, Color color,
                     StrokeStripScratch& s) {
  const float half = 0.5f * width;
  std::vector<Vec2>& p = s.outline;  // the cleaned centre line first
  p.clear();
  for (const Vec2& q : points) {
    if (p.empty() || (q - p.back()).LengthSquared() > SAME_POINT * SAME_POINT) p.push_back(q);
  }
  if (p.size() < 2 || half <= 0.0f) return false;
  const size_t n = p.size();
  s.left.clear();
  s.right.clear();
  for (size_t i = 0; i < n; ++i) {
    const Vec2 in = i > 0 ? (p[i] - p[i - 1]).Normalized() : (p[1] - p[0]).Normalized();
    const Vec2 out = i + 1 < n ? (p[i + 1] - p[i]).Normalized() : in;
    const float bend = std::atan2(Cross(in, out), Dot(in, out));
    if (std::fabs(bend) > MAX_BEND) return false;
    // The miter must not reach past either neighbouring segment's middle.
    const float reach = half * std::tan(0.5f * std::fabs(bend));
    if (i > 0 && i + 1 < n && (reach > 0.5f * Distance(p[i], p[i - 1]) || reach > 0.5f * Distance(p[i], p[i + 1]))) {
      return false;
    }
    const Vec2 miter = (Perp(in) + Perp(out)).Normalized() / std::cos(0.5f * bend);
    s.left.push_back(p[i] + miter * half);
    s.right.push_back(p[i] - miter * half);
  }
  // Outline: left side forward, end cap, right side back, start cap.
  const int steps = std::max(2, Tessellator::CircleSegments(half) / 2);
  const Vec2 endDir = (p[n - 1] - p[n - 2]).Normalized(), startDir = (p[1] - p[0]).Normalized();
  std::vector<Vec2>& o = s.normals;  // borrowed as the outline under construction
  o.assign(s.left.begin(), s.left.end());
  AppendArc(o, p[n - 1], Perp(endDir), half, steps, -PI);
  const size_t endCapLast = o.size();
  for (size_t i = n; i-- > 0;) o.push_back(s.right[i]);
  AppendArc(o, p[0], -Perp(startDir), half, steps, -PI);
  const uint32_t total = static_cast<uint32_t>(o.size());
  // Triangles: the strip between the sides, and a fan over each cap from the side point it starts at.
  s.triangles.clear();
  const uint32_t last = static_cast<uint32_t>(n - 1);
  const uint32_t rightEnd = static_cast<uint32_t>(endCapLast);  // right[n - 1]
  const uint32_t rightStart = rightEnd + last;                   // right[0]
  auto right = [&](size_t i) { return rightEnd + static_cast<uint32_t>(n - 1 - i); };
  for (size_t i = 0; i + 1 < n; ++i) {
    const uint32_t a = static_cast<uint32_t>(i);
    s.triangles.push_back({a, a + 1, right(i + 1)});
    s.triangles.push_back({a, right(i + 1), right(i)});
  }
  for (uint32_t k = last + 1; k < rightEnd; ++k) s.triangles.push_back({last, k, k + 1});
  for (uint32_t k = rightStart + 1; k + 1 < total; ++k) s.triangles.push_back({rightStart, k, k + 1});
  s.triangles.push_back({rightStart, total - 1, 0});
  std::swap(s.outline, s.normals);
  FillTriangulated(list, s.outline, s.triangles, color, s.normals);
  return true;
}

}  // namespace inkleap
