#pragma once
// Walks a sampled path at constant speed: point and heading at a distance along it.

#include <vector>

#include "platform/core/Math.h"

namespace inkleap {

// Where a walker stands on its path.
struct PathSample {
  Vec2 point;
  Vec2 tangent;  // unit direction of travel; zero on a path without length
};

// A polyline measured once so that positions by distance are a binary search. A closed path wraps
// (distance L is the start again, negative distances count back); an open one clamps to its ends.
class PathWalker {
 public:
  // `points` as from SamplePath; zero-length steps are skipped.
  PathWalker(std::vector<Vec2> points, bool closed);

  // Total length (units), the closing segment included for a closed path.
  float Length() const { return length_; }
  bool Closed() const { return closed_; }

  // Point at `distance` (units) from the start along the path.
  Vec2 PointAt(float distance) const { return SampleAt(distance).point; }
  // Unit direction of travel at `distance`.
  Vec2 TangentAt(float distance) const { return SampleAt(distance).tangent; }
  // Point and direction at `distance`.
  PathSample SampleAt(float distance) const;

 private:
  struct Step {
    Vec2 start;
    Vec2 direction;  // unit
    float length = 0.0f;
    float startDistance = 0.0f;
  };

  std::vector<Step> steps_;
  Vec2 first_;
  float length_ = 0.0f;
  bool closed_ = false;
};

}  // namespace inkleap
