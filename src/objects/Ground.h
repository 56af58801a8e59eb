#pragma once
// A static ground piece of the level's scenery: a solid outline on the ground layer, drawn from its
// collider. Its mesh is triangulated from the collider's outline; a collider without a closed
// outline (an edge) or an outline that cannot be triangulated leaves the piece solid but unseen.

#include "platform/core/Component.h"
#include "platform/graphics/Material.h"

namespace inkleap {

class GameObject;
struct GroundDef;

// See the top of this file.
class Ground : public Component {
 public:
  // The kinds of 2D collider a ground piece may have.
  enum class ColliderType { None, Box, Circle, Polygon, Edge, Other };

  // The kind of its collider, read by Initialize().
  ColliderType colliderType = ColliderType::None;
  // How its mesh is drawn.
  Material material;

  // Builds the ground piece of `def` under `parent`: a static body with its outline's collider.
  static Ground& Create(GameObject& parent, const GroundDef& def);

  // Builds the visible mesh from the collider's outline. Any failure (no collider, an outline
  // that does not triangulate) is logged and leaves the piece without a mesh.
  void Initialize();

 protected:
  void Start() override { Initialize(); }
};

}  // namespace inkleap
