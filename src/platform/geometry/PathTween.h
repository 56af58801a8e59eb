#pragma once
// A point travelling a closed path through way points at a steady pace: one lap every
// `lapSeconds`, the closing segment included, for a number of laps, each starting again from the
// first point. It also gives the heading along the path a little ahead of the point. The caller
// advances it with its own clock.

#include <span>

#include "platform/core/Math.h"
#include "platform/geometry/PathWalker.h"
#include "platform/geometry/Spline.h"

namespace inkleap {

// How a path tween is made.
struct PathTweenDef {
  // Samples per segment between way points.
  int resolution = 10;
  // How far ahead the heading looks, as a fraction of the lap.
  float lookAhead = 0.001f;
  // Laps before the tween ends.
  int loops = 999999;
};

// See the top of this file.
class PathTween {
 public:
  // A tween through `wayPoints` (at least one) and back to the first, shaped by `type`.
  PathTween(std::span<const Vec2> wayPoints, PathType type, float lapSeconds, const PathTweenDef& def = {});

  // Moves on by `seconds` (negative is ignored).
  void Advance(float seconds);
  // Seconds since the start of the first lap (clamped at the end of the last).
  float Elapsed() const { return elapsed_; }
  // Jumps to `seconds` since the start.
  void Goto(float seconds);
  bool Done() const;

  // The point now.
  Vec2 Position() const;
  // The heading now (degrees counter-clockwise from +x), towards the point a look-ahead further on.
  float Rotation() const;
  // Length of one lap (units), as sampled.
  float Length() const { return walker_.Length(); }
  float LapSeconds() const { return lapSeconds_; }

 private:
  // Distance along the lap now.
  float Distance() const;

  PathWalker walker_;
  float lapSeconds_;
  PathTweenDef def_;
  float elapsed_ = 0.0f;
};

}  // namespace inkleap
