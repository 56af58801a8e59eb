#pragma once
// Paths through control points, straight or Catmull-Rom, sampled into polylines for moving objects.

#include <cstddef>
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace inkleap {

// How a path runs between its control points.
enum class PathType {
  CatmullRom,  // a smooth curve through every control point
  Linear,      // straight segments
};

// Uniform Catmull-Rom curve from p1 (t = 0) to p2 (t = 1), shaped by p0 and p3.
Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t);

// Point at t (0..1) of segment `segment` of the Catmull-Rom curve through `controls`. A closed curve
// has one segment per control point (the last returns to the first); an open one has one fewer, and
// its ends are shaped as if mirrored control points lay beyond them.
Vec2 CatmullRomPoint(std::span<const Vec2> controls, bool closed, size_t segment, float t);

// The path through `controls` sampled `resolution` points per segment, starting at each segment's
// control point. A closed path gives controls x resolution points (it joins back to the first); an
// open one also ends with its last control point.
std::vector<Vec2> SamplePath(std::span<const Vec2> controls, PathType type, int resolution, bool closed);

// Length (units) of the sampled path through `controls`.
float PathLength(std::span<const Vec2> controls, PathType type, int resolution, bool closed);

}  // namespace inkleap
