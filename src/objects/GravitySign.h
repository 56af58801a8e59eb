#pragma once
// The arrow on a block that falls its own way: it keeps pointing along the block's pull in the
// world, however the block turns, so the player reads the direction before anything moves.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace inkleap {

class GameObject;

// See the top of this file.
class GravitySign : public Component {
 public:
  // Direction of the pull, world degrees counter-clockwise from +x.
  float worldDegrees = -90.0f;

  // An arrow `length` long at `localPosition` of `block`, along `pull` (world units per second²).
  static GravitySign& AddTo(GameObject& block, Vec2 pull, Vec2 localPosition, float length, int sortingOrder);

 protected:
  void LateUpdate() override;
};

}  // namespace inkleap
