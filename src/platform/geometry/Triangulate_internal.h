#pragma once
// The ear clipper on a cleaned ring, shared with the convex decomposer.

#include <vector>

#include "platform/core/Result.h"
#include "platform/geometry/Ring_internal.h"
#include "platform/geometry/Triangulate.h"

namespace inkleap::geometry_detail {

// Triangles (indices into `points`) of a simple, counter-clockwise ring without repeated points.
// Corners that become thinner than `thinTolerance` while clipping are dropped without a triangle.
Result<std::vector<TriangleIndices>> EarClip(const std::vector<DVec>& points, double thinTolerance);

}  // namespace inkleap::geometry_detail
