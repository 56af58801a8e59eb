#pragma once
// A body of water: a trigger box tagged "Underwater". Level blocks and star boxes that enter it
// take the drag and gravity scale of their material (BlockMaterial.h); drawn strokes ignore it.
// It shows as a see-through band with a bright surface line along its top edge.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace inkleap {

class GameObject;
struct WaterDef;

// See the top of this file.
class Water : public Component {
 public:
  // Colour of the band and of its surface line.
  static constexpr Color BODY_COLOR = Color{0.23f, 0.56f, 0.86f, 0.34f};
  static constexpr Color SURFACE_COLOR = Color{0.72f, 0.90f, 1.0f, 0.9f};

  // Width and height of its trigger box (world units).
  Vec2 size;

  // Builds the water of `def` under `parent`: its trigger box and its look.
  static Water& Create(GameObject& parent, const WaterDef& def);
};

}  // namespace inkleap
