#pragma once
// A fixed pin with a catch area. Ground or a star box entering the area is hinged to it; a block or
// stroke staying in it is hinged to it each physics step, a stroke at its point nearest the hook.

#include <vector>

#include "platform/core/Component.h"

namespace inkleap {

class GameObject;
class HingeJoint2D;
struct HookDef;

// See the top of this file.
class Hook : public Component {
 public:
  // Best distance a stroke point must beat (metres): any point does.
  static constexpr float FAR_DISTANCE = 10000.0f;

  // The hinges on the hook's object, in component order; only the first is rewired.
  std::vector<HingeJoint2D*> hingeJoint2D;

  // Builds the hook of `def` under `parent`: its pin body, catch area, hinge and look.
  static Hook& Create(GameObject& parent, const HookDef& def);

 protected:
  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerStay2D(Collider2D& other) override;
};

}  // namespace inkleap
