/*
 * Measures a polyline once into steps that know their own start distance, then finds the step for
 * a given distance by binary search. The search depends on the steps being in order of start
 * distance, which holds because the constructor appends them as the running total grows.
 */
#include "platform/geometry/PathWalker.h"

#include <algorithm>
#include <cmath>

namespace inkleap {

PathWalker::PathWalker(std::vector<Vec2> points, bool closed) : closed_(closed) {
  if (points.empty()) return;
  first_ = points[0];
  const size_t count = closed ? points.size() : points.size() - 1;
  steps_.reserve(count);
  // Summed in double so that a long path's later distances do not drift.
  double total = 0.0;
  for (size_t i = 0; i < count; ++i) {
    const Vec2 a = points[i], b = points[(i + 1) % points.size()];
    const float len = Distance(a, b);
    // A repeated point has no direction, and the division below would be by zero.
    if (len <= 0.0f) continue;
    steps_.push_back({a, (b - a) / len, len, static_cast<float>(total)});
    total += len;
  }
  length_ = static_cast<float>(total);
}

PathSample PathWalker::SampleAt(float distance) const {
  if (steps_.empty()) return {first_, {}};
  if (closed_) {
    distance = std::fmod(distance, length_);
    // fmod keeps the sign: on a length of 10, -3 becomes 7.
    if (distance < 0.0f) distance += length_;
  } else {
    distance = std::clamp(distance, 0.0f, length_);
  }
  // The last step starting at or before `distance`.
  auto it = std::upper_bound(steps_.begin(), steps_.end(), distance,
                             [](float d, const Step& s) { return d < s.startDistance; });
  // With steps starting at 0, 3 and 7, distance 5 finds the 7 and steps back to the 3.
  const Step& step = *(it == steps_.begin() ? it : it - 1);
  const float along = std::clamp(distance - step.startDistance, 0.0f, step.length);
  return {step.start + step.direction * along, step.direction};
}

}  // namespace inkleap
