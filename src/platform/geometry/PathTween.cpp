/*
 * Turns elapsed time into a place on a closed, sampled path. Advance and Goto change only the
 * elapsed time, held between zero and the end of the last lap, and the position and heading are
 * worked out afresh from it on each call through Distance and the walker.
 */
#include "platform/geometry/PathTween.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

namespace inkleap {

PathTween::PathTween(std::span<const Vec2> wayPoints, PathType type, float lapSeconds, const PathTweenDef& def)
    : walker_(SamplePath(wayPoints, type, def.resolution, true), true), lapSeconds_(lapSeconds), def_(def) {
  assert(!wayPoints.empty() && "a path tween needs at least one way point");
  assert(lapSeconds > 0.0f && "a path tween's lap takes some time");
}

void PathTween::Advance(float seconds) {
  if (seconds > 0.0f) Goto(elapsed_ + seconds);
}

void PathTween::Goto(float seconds) {
  const float end = lapSeconds_ * static_cast<float>(def_.loops);
  elapsed_ = std::min(std::max(seconds, 0.0f), end);
}

bool PathTween::Done() const { return elapsed_ >= lapSeconds_ * static_cast<float>(def_.loops); }

float PathTween::Distance() const {
  // The last lap ends on the path's end, which is its start again.
  if (Done()) return 0.0f;
  // Time into the current lap: with 4-second laps, 10 seconds elapsed leaves 2, so the point is
  // halfway round.
  const float lapTime = std::fmod(elapsed_, lapSeconds_);
  return lapTime / lapSeconds_ * walker_.Length();
}

Vec2 PathTween::Position() const { return walker_.PointAt(Distance()); }

float PathTween::Rotation() const {
  const float distance = Distance();
  const Vec2 ahead = walker_.PointAt(distance + def_.lookAhead * walker_.Length()) - walker_.PointAt(distance);
  // With a zero look-ahead both points coincide and give no direction, so the tangent stands in.
  const Vec2 heading = ahead.LengthSquared() > 1e-12f ? ahead : walker_.TangentAt(distance);
  return std::atan2(heading.y, heading.x) * RAD2DEG;
}

}  // namespace inkleap
