#pragma once
// Ear-clipping triangulation of simple polygons, for meshes of level shapes and stroke outlines.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Result.h"

namespace inkleap {

// One triangle as three indices into the triangulated point list, counter-clockwise (y up).
using TriangleIndices = std::array<uint32_t, 3>;

// Triangulates a simple polygon (concave allowed, either winding). Repeated and collinear points
// are tolerated and left out of the triangles; every triangle winds counter-clockwise whatever the
// input's winding, and together they cover the polygon. A self-intersecting or arealess polygon
// gives an error (no log line: callers decide, usually by skipping the mesh).
Result<std::vector<TriangleIndices>> Triangulate(std::span<const Vec2> polygon);

}  // namespace inkleap
