#pragma once
// Draws strokes the way a player's finger would, one input event per frame: down at a stroke's
// first point, a move to each later point, up at the last; the next stroke goes down the frame
// after. Points are world points, turned into screen pixels through the main camera in the frame
// they are used, so a moving camera is followed.

#include <deque>
#include <vector>

#include "platform/core/Math.h"

namespace inkleap {
class Engine;
}

namespace inkleap::sim {

using Stroke = std::vector<Vec2>;

class StrokeFeeder {
 public:
  // Queues strokes after those already queued; empty strokes are skipped.
  void Add(const std::vector<Stroke>& strokes);
  // Strokes (or a part of one) are still to be drawn.
  bool Busy() const { return !strokes_.empty(); }
  // Queues this frame's event with the engine's scripted input, if any is due.
  void Step(Engine& engine);

 private:
  std::deque<Stroke> strokes_;
  size_t next_ = 0;  // index of the next point of the first stroke; its size means "lift"
};

}  // namespace inkleap::sim
