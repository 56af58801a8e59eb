/*
 * Thins a polyline by splitting spans at their farthest point until each fits the tolerance, then
 * collects the marked indices in order.
 */
#include "platform/geometry/Simplify.h"

#include <algorithm>
#include <utility>

#include "platform/geometry/Segment.h"

namespace inkleap {

std::vector<size_t> SimplifyPolyline(std::span<const Vec2> points, float tolerance) {
  const size_t n = points.size();
  if (n <= 2) {
    std::vector<size_t> all(n);
    for (size_t i = 0; i < n; ++i) all[i] = i;
    return all;
  }
  std::vector<bool> keep(n, false);
  keep.front() = keep.back() = true;
  // An explicit stack of spans to split: strokes may have thousands of points.
  std::vector<std::pair<size_t, size_t>> spans{{0, n - 1}};
  while (!spans.empty()) {
    const auto [first, last] = spans.back();
    spans.pop_back();
    // Starts below any distance, so a span without inner points stays at -1 and, for a tolerance
    // of zero or more, is not split again.
    float farthest = -1.0f;
    size_t split = first;
    for (size_t i = first + 1; i < last; ++i) {
      const float d = DistancePointSegment(points[i], points[first], points[last]);
      if (d > farthest) {
        farthest = d;
        split = i;
      }
    }
    // With (0,0), (1,0.1), (2,0), a tolerance of 0.2 drops index 1, while 0.05 keeps it.
    if (farthest > tolerance) {
      keep[split] = true;
      spans.emplace_back(first, split);
      spans.emplace_back(split, last);
    }
  }
  std::vector<size_t> kept;
  for (size_t i = 0; i < n; ++i) {
    if (keep[i]) kept.push_back(i);
  }
  return kept;
}

}  // namespace inkleap
