#pragma once
// A level block: a solid shape of a colour class with a dynamic (or static) body. Stars and dead
// zones of its class react to it, and in the drop-mass goal the collector weighs it. It hangs
// still for the first 0.3 s of a level, like every body of the level's content.

#include "platform/core/Component.h"
#include "play/format/LevelEnums.h"

namespace inkleap {

class GameObject;
class MeshRenderer;
class Rigidbody2D;
class Transform;
struct BlockDef;

// See the top of this file.
class Block : public Component {
 public:
  // Seconds the block hangs still at the start of a level.
  static constexpr float WAKE_SECONDS = 0.3f;
  // Seconds from a dead zone's touch to the explosion.
  static constexpr float DESTROY_DELAY_SECONDS = 0.1f;
  // Volume of the explosion's sound.
  static constexpr float DESTROY_VOLUME = 0.45f;

  BlockType type = BlockType::None;
  Rigidbody2D* rigidbody = nullptr;
  // Keeps its own material instead of the theme's.
  bool isEffectByCustomGravity = false;
  bool isCutable = false;
  Transform* _transform = nullptr;
  // Its look: the shape's mesh, filled in its colour with a rim.
  MeshRenderer* mesh = nullptr;

  // Builds the block of `def` under `parent`: body, collider (its mass is area x density), look.
  static Block& Create(GameObject& parent, const BlockDef& def);

  // Explodes in its colour and disappears.
  void Destroy();
  // The explosion itself: effect, sound, hidden.
  void DelayDestroy();
  // Hides the block `delay` seconds from now.
  void DelayDeactive(float delay);
  void Active();
  void Deactive();

 protected:
  // Freezes the body until it wakes and tints the block in its colour.
  void Awake() override;
};

}  // namespace inkleap
