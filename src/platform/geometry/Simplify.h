#pragma once
// Fewer points for a polyline that looks the same: the points whose removal moves the line by no
// more than a tolerance are dropped (Ramer-Douglas-Peucker). A hand-drawn straight line of fifty
// points becomes its two ends.

#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace inkleap {

// Indices into `points` of the points kept, in order; the first and last are always kept. Every
// dropped point lies within `tolerance` (units) of the segment between the kept points around it.
std::vector<size_t> SimplifyPolyline(std::span<const Vec2> points, float tolerance);

}  // namespace inkleap
