#pragma once
// A rectangle of the level where the player may draw: strokes started here stay inside it, take
// its colour class and fall in its direction. Its object carries the tag "Inkleap", a trigger on
// the draw-area layer and, as its first four children, the bound markers (child 0's x is the left
// edge, child 1's x the right, child 2's y the top, child 3's y the bottom).

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "play/format/LevelEnums.h"

namespace inkleap {

class GameObject;
class SpriteRenderer;
struct DrawAreaDef;

// See the top of this file.
class DrawArea : public Component {
 public:
  AreaType typeArea = AreaType::Down;
  BlockType colorArea = BlockType::None;

  // Builds a draw area under `parent` from its level-file definition.
  static DrawArea& Create(GameObject& parent, const DrawAreaDef& def);

  // Colours the area in its class's colour.
  void SetColor(BlockType color);
  // The area's colour.
  Color GetColorType() const;

 protected:
  void Start() override;
};

}  // namespace inkleap
