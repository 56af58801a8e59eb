/*
 * Turns queued world strokes into finger events, one per Step: a stroke of three points gives
 * down, move, move, up over four frames.
 */
#include "StrokeFeeder.h"

#include "platform/core/Camera.h"
#include "platform/runtime/Engine.h"

namespace inkleap::sim {

void StrokeFeeder::Add(const std::vector<Stroke>& strokes) {
  for (const Stroke& stroke : strokes) {
    // Step reads front() of the first stroke, so an empty one must not enter the queue.
    if (!stroke.empty()) strokes_.push_back(stroke);
  }
}

void StrokeFeeder::Step(Engine& engine) {
  if (strokes_.empty()) return;
  const Stroke& stroke = strokes_.front();
  const Camera* camera = Camera::Main(engine.GetScene());
  auto screen = [camera](Vec2 world) { return camera ? camera->WorldToScreen(world) : world; };
  ScriptedInput& finger = engine.Scripted();
  if (next_ == 0) {
    finger.Down(screen(stroke.front()));
  } else if (next_ < stroke.size()) {
    finger.Move(screen(stroke[next_]));
  } else {
    // `stroke` refers into the deque, so its last point is used before the pop.
    finger.Up(screen(stroke.back()));
    strokes_.pop_front();
    next_ = 0;
    return;
  }
  ++next_;
}

}  // namespace inkleap::sim
