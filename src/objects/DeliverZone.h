#pragma once
// The coloured area in which a star box of its colour class must rest for a second. Its trigger is
// a box on a child tagged "DeliverZone", drawn as a translucent box with a dashed rim.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "play/format/LevelEnums.h"

namespace inkleap {

class GameObject;
class SpriteRenderer;
struct DeliverZoneDef;

// See the top of this file.
class DeliverZone : public Component {
 public:
  // Opacity of the zone's fill.
  static constexpr float FILL_ALPHA = 0.5f;

  BlockType type = BlockType::None;
  // The sprite renderers among its children; the first is the fill.
  std::vector<SpriteRenderer*> sr;

  // Builds the zone of `def` under `parent`.
  static DeliverZone& Create(GameObject& parent, const DeliverZoneDef& def);

  // Makes its box a trigger and tints it (`c` for class None) at half opacity.
  void SetUp(Color c);
};

}  // namespace inkleap
