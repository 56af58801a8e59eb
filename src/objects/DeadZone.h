#pragma once
// An area that destroys level blocks, drawn strokes and star boxes of its colour class, drawn as a
// hatched box in that class's colour.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "play/format/LevelEnums.h"

namespace inkleap {

class GameObject;
class SpriteRenderer;
struct DeadZoneDef;

// See the top of this file.
class DeadZone : public Component {
 public:
  BlockType type = BlockType::None;
  // The pictures tinted in the zone's colour (each keeps its own opacity).
  std::vector<SpriteRenderer*> sr;
  Color mainColor = Color::White();
  // The cross of its danger badge, drawn in the zone's shade.
  Handle<SpriteRenderer> dangerCross;

  // Builds the zone of `def` under `parent`: its trigger box and its look (a net of stripes, a
  // heavy border, a danger badge beside the class glyph).
  static DeadZone& Create(GameObject& parent, const DeadZoneDef& def);

  // Takes its colour (the level's theme for class None) and tints its pictures.
  void Init();

 protected:
  void Start() override { Init(); }
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace inkleap
