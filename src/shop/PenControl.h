#pragma once
// The pen graphic that follows the finger while drawing, with the particle effect of the pen the
// player chose. It arrives with the shop work; until the scene has one, Instance is null and the
// drawing manager only shows and hides its pen object.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace inkleap {

// The drawing pen; see the top of this file.
class PenControl : public Component {
 public:
  // The scene's one pen, or null.
  inline static PenControl* Instance = nullptr;
  // Turns the pen toward `point` as the stroke grows.
  virtual void OnRotate(Vec2 point) = 0;
  // Stops the pen's particle effect.
  virtual void DeActiveEffect() = 0;
  // Applies the chosen pen and effect.
  virtual void SetInfor() = 0;
};

}  // namespace inkleap
