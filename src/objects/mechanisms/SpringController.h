#pragma once
// A springy pad: a block, stroke or star box landing on it bounces off (the pad's material does
// the bouncing), and the pad twangs and stretches.

#include "platform/core/Component.h"

namespace inkleap {

class Animator;
class GameObject;
struct SpringControllerDef;

// See the top of this file.
class SpringController : public Component {
 public:
  // Volume of the twang.
  static constexpr float VOLUME = 0.5f;

  // Trigger "Active": the stretch.
  Animator* ani = nullptr;

  // Builds the pad of `def` under `parent`.
  static SpringController& Create(GameObject& parent, const SpringControllerDef& def);

 protected:
  void OnCollisionEnter2D(const Collision2D& collision) override;
};

}  // namespace inkleap
