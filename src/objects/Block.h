#pragma once
// A level block: a solid shape of a colour class with a dynamic (or static) body. Stars and dead
// zones of its class react to it, and in the drop-mass goal the collector weighs it. It hangs
// still for the first 0.3 s of a level, falls in its own gravity direction, and in water takes
// the drag and gravity scale of its material.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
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
  // The direction a block falls in: Up, Down, Left, Right.
  using GravityType = inkleap::GravityType;

  // Seconds the block hangs still at the start of a level.
  static constexpr float WAKE_SECONDS = 0.3f;
  // Seconds from a dead zone's touch to the explosion.
  static constexpr float DESTROY_DELAY_SECONDS = 0.1f;
  // Volume of the explosion's sound.
  static constexpr float DESTROY_VOLUME = 0.45f;
  // Strength of a block's own gravity (units/s²).
  static constexpr float GRAVITY = 9.81f;

  // Its colour class.
  BlockType type = BlockType::None;
  // A cuttable block is drawn without its outline (the level map sets it as it colours the level).
  bool isCutable = true;
  // True when the block does not fall downwards: it pulls itself along `newGravity` instead.
  bool isEffectByCustomGravity = false;
  // The direction it falls in.
  GravityType gravityType = GravityType::Down;
  // Its dynamic (or static) body.
  Rigidbody2D* rigidbody = nullptr;
  // Its transform, cached on creation.
  Transform* _transform = nullptr;
  // The custom gravity vector (units/s²), set on creation when `gravityType` is not Down.
  Vec2 newGravity;
  // Its look: the shape's mesh, filled in its colour with a rim.
  MeshRenderer* mesh = nullptr;
  // How it behaves in water.
  BlockMaterial material = BlockMaterial::Plastic;

  // The gravity vector `gravity` stands for (units/s²).
  static Vec2 GravityOf(GravityType gravity);

  // Builds the block of `def` under `parent`: body, collider (its mass is area x density), look.
  static Block& Create(GameObject& parent, const BlockDef& def);

  // Explodes in its colour DESTROY_DELAY_SECONDS from now and disappears.
  void Destroy();
  // The explosion itself: effect, sound, hidden.
  void DelayDestroy();
  // Hides the block `delay` seconds from now.
  void DelayDeactive(float delay);
  // Shows / hides the block's object.
  void Active();
  void Deactive();
  // Enters water: the drag, angular drag and gravity scale of `material`.
  void Watered();
  // Leaves water: the drags of dry air; the gravity scale stays as the water left it.
  void ExitWater();

 protected:
  // Freezes the body until it wakes, sets up its own gravity and tints the block in its colour.
  void Awake() override;
  // Pulls the block along its own gravity, mass x newGravity each physics step.
  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
};

}  // namespace inkleap
