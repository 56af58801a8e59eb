#pragma once
// An engine system that joins a scene's frame: physics steps inside the fixed loop and delivers
// its queued events after each step; other systems may work at the end of a frame.

namespace inkleap {

class SceneSystem {
 public:
  virtual ~SceneSystem() = default;

  // One physics step of `seconds`, after every component's FixedUpdate.
  virtual void FixedStep(float /*seconds*/) {}
  // After each step: deliver what the step queued (contacts) to components.
  virtual void AfterFixedStep() {}
  // After the frame's late updates and deferred destruction.
  virtual void EndFrame() {}
};

}  // namespace inkleap
