/*
 * Turns control points into points along a path. PathLength measures what SamplePath returns, and
 * SamplePath evaluates each segment either by linear interpolation or through CatmullRomPoint,
 * which picks the four neighbouring controls that CatmullRom blends.
 */
#include "platform/geometry/Spline.h"

#include <cassert>

#include "platform/geometry/Polygon.h"

namespace inkleap {

Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

Vec2 CatmullRomPoint(std::span<const Vec2> controls, bool closed, size_t segment, float t) {
  const size_t n = controls.size();
  assert(n > 0 && "a path needs a control point");
  if (n == 1) return controls[0];
  if (closed) {
    assert(segment < n && "segment out of range");
    // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero: with 5
    // controls, segment 0 takes control 4 as its predecessor.
    return CatmullRom(controls[(segment + n - 1) % n], controls[segment], controls[(segment + 1) % n],
                      controls[(segment + 2) % n], t);
  }
  assert(segment + 1 < n && "segment out of range");
  const Vec2 p1 = controls[segment], p2 = controls[segment + 1];
  // Mirroring p2 through p1 stands in for the neighbour an open end lacks; with only two controls
  // both ends are mirrored and the curve becomes a straight line.
  const Vec2 p0 = segment > 0 ? controls[segment - 1] : 2.0f * p1 - p2;
  const Vec2 p3 = segment + 2 < n ? controls[segment + 2] : 2.0f * p2 - p1;
  return CatmullRom(p0, p1, p2, p3, t);
}

std::vector<Vec2> SamplePath(std::span<const Vec2> controls, PathType type, int resolution, bool closed) {
  assert(resolution >= 1 && "a path needs at least one point per segment");
  const size_t n = controls.size();
  if (n < 2) return {controls.begin(), controls.end()};
  const size_t segments = closed ? n : n - 1;
  std::vector<Vec2> out;
  out.reserve(segments * static_cast<size_t>(resolution) + 1);
  for (size_t s = 0; s < segments; ++s) {
    // t stays below 1 because a segment's end is the next one's start. Three controls at
    // resolution 4 give 12 points closed, or 8 plus the final control open.
    for (int k = 0; k < resolution; ++k) {
      const float t = static_cast<float>(k) / static_cast<float>(resolution);
      out.push_back(type == PathType::Linear ? Lerp(controls[s], controls[(s + 1) % n], t)
                                             : CatmullRomPoint(controls, closed, s, t));
    }
  }
  if (!closed) out.push_back(controls[n - 1]);
  return out;
}

float PathLength(std::span<const Vec2> controls, PathType type, int resolution, bool closed) {
  // Curves are measured along their chords, so a low resolution gives a shorter length.
  return PolylineLength(SamplePath(controls, type, resolution, closed), closed);
}

}  // namespace inkleap
