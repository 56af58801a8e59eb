#pragma once
// How the game asks for its scene to be built again from scratch (after a cloud restore, so every
// part starts over from the restored store): the app provides an ISceneReloader among the scene's
// services, which destroys every object after the current frame and runs the scene's builder.

namespace inkleap {

class ISceneReloader {
 public:
  virtual ~ISceneReloader() = default;
  // Rebuilds the scene after the current frame.
  virtual void RequestReload() = 0;
};

}  // namespace inkleap
