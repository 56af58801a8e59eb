#pragma once
// The body of a finished stroke: pulls it in its draw area's direction every physics step, lets it
// vanish into the collector and destroys it with an explosion when a dead zone of its colour
// catches it.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "play/format/LevelEnums.h"

namespace inkleap {

class GameObject;
class Rigidbody2D;

// See the top of this file.
class BlockDrawing : public Component {
 public:
  // Set while a finger is down; nothing reads it.
  inline static bool freeze = false;
  // Seconds between a dead zone's catch and the explosion.
  static constexpr float DESTROY_DELAY_SECONDS = 0.1f;
  // Volume of the destruction sound (0..1).
  static constexpr float DESTROY_VOLUME = 0.45f;

  // The stroke's rigid body.
  Rigidbody2D* rigiThis = nullptr;
  // The scene's "DrawingManager" object.
  Handle<GameObject> drawingManager;
  // Force per unit mass, applied every physics step.
  Vec2 newGravity{0.0f, -9.81f};
  // Not read by the logic.
  Vec2 gg;
  // The stroke's colour class (None for strokes of a Static area).
  BlockType type = BlockType::None;
  // Where the destruction effect plays.
  Vec2 posEffect;

  // Replaces the pull per unit mass (m/s²).
  void SetG(Vec2 newG) { newGravity = newG; }
  // Destroyed by a dead zone of the same class at `pos`: hidden at once, the explosion 0.1 s later.
  void Destroy(Vec2 pos);
  // Hides the stroke.
  void Deactive();

 protected:
  void Awake() override;
  // The pull acts in the physics step (mass × newGravity each step), so a stroke falls the same
  // whatever the frame rate.
  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  // The explosion and its sound, in the stroke's colour.
  void DelayDestroy();
  Color EffectColor() const;
};

}  // namespace inkleap
