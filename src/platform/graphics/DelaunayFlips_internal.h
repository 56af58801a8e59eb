#pragma once
// Reshapes a polygon's triangulation towards a constrained Delaunay one by flipping inner edges.
// Ear clipping leaves long slivers; once the fill's corners are pulled in by the anti-aliasing fringe,
// a sliver can fold over its neighbour and a see-through fill shows the overlap as darker pixels.
// Well-shaped triangles do not fold.

#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/geometry/Triangulate.h"

namespace inkleap {

// `triangles` (counter-clockwise, indexing `points`, a simple polygon's outline in order) are flipped
// in place; the outline's own edges stay.
void ImproveTriangulation(std::span<const Vec2> points, std::vector<TriangleIndices>& triangles);

}  // namespace inkleap
