#pragma once
// The body of a finished stroke: pulls it in its draw area's direction every physics step, lets it
// vanish into the collector and destroys it with an explosion when a dead zone of its colour
// catches it.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "play/format/LevelEnums.h"

namespace inkleap {

class Rigidbody2D;

// See the top of this file.
class BlockDrawing : public Component {
 public:
  // Set while a finger is down; nothing reads it.
  inline static bool freeze = false;

  Rigidbody2D* rigiThis = nullptr;
  // Force per unit mass, applied every physics step.
  Vec2 newGravity{0.0f, -9.81f};
  Vec2 gg;
  // The stroke's colour class (None for strokes of a Static area).
  BlockType type = BlockType::None;
  // Where the destruction effect plays.
  Vec2 posEffect;

  void SetG(Vec2 newG) { newGravity = newG; }
  // Destroyed by a dead zone of the same class at `pos`: hidden at once, the explosion 0.1 s later.
  void Destroy(Vec2 pos);
  // Hides the stroke.
  void Deactive();
};

}  // namespace inkleap
