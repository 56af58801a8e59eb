#pragma once
// A level block: a solid shape of a colour class with a dynamic (or static) body. Stars and dead
// zones of its class react to it, and in the drop-mass goal the collector weighs it.

#include "platform/core/Component.h"
#include "play/format/LevelEnums.h"

namespace inkleap {

class Rigidbody2D;

// See the top of this file.
class Block : public Component {
 public:
  BlockType type = BlockType::None;
  Rigidbody2D* rigidbody = nullptr;
  // Keeps its own material instead of the theme's.
  bool isEffectByCustomGravity = false;
  bool isCutable = false;

  // Explodes in its colour and disappears.
  void Destroy();
  // Hides the block `delay` seconds from now.
  void DelayDeactive(float delay);
};

}  // namespace inkleap
