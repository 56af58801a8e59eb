#pragma once
// A burst of little stars on the user-interface canvas: they fly out from the object's centre,
// slowing, shrinking and fading. The canvas is drawn over the world, so the reward presenter and
// the result panel use this where a world particle system would be hidden behind their panels.
// The sparks are made once (Build); playing again restarts them.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"

namespace inkleap {

class Image;

class SparkBurst : public Component {
 public:
  // Seconds a burst lasts (unscaled: it plays while physics is frozen).
  static constexpr float LIFETIME_SECONDS = 0.5f;

  // Makes `count` sparks of `color`, `size` units across, flying up to `reach` units out.
  void Build(int count, Color color, float size, float reach);
  // Starts the burst over (from the object's current place).
  void Play();
  // A burst is running.
  bool IsPlaying() const { return playing_; }

 protected:
  // A deactivated burst stops where it is; its sparks hide.
  void OnDisable() override;

 private:
  struct Spark {
    Handle<Image> image;
    Vec2 direction;
    float reach = 0.0f;
    float spin = 0.0f;
  };
  Routine Run();

  std::vector<Spark> sparks_;
  float size_ = 12.0f;
  float reach_ = 60.0f;
  RoutineId run_ = 0;
  bool playing_ = false;
};

}  // namespace inkleap
