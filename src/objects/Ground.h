#pragma once
// A static ground piece of the level's scenery: a solid outline on the ground layer, drawn from its
// collider.

#include "platform/core/Component.h"
#include "platform/graphics/Material.h"

namespace inkleap {

class GameObject;
struct GroundDef;

// See the top of this file.
class Ground : public Component {
 public:
  // How its mesh is drawn.
  Material material;

  // Builds the ground piece of `def` under `parent`: a static body with its outline's collider.
  static Ground& Create(GameObject& parent, const GroundDef& def);

  // Builds the visible mesh from the collider; a collider it cannot read leaves it without one.
  void Initialize();

 protected:
  void Start() override { Initialize(); }
};

}  // namespace inkleap
