#pragma once
// A physical box carrying a star. It pops, and tells the level map, after resting one second in a
// delivery zone of its colour class or under a laser beam; a dead zone of its class destroys it
// without counting.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/graphics/Material.h"
#include "play/format/LevelEnums.h"

namespace inkleap {

class Animator;
class GameObject;
class Laser;
class LevelMap;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
struct StarBoxDef;

// See the top of this file.
class StarBox : public Component {
 public:
  // Seconds a box must rest in its zone (or under a beam) to pop.
  static constexpr float STAY_SECONDS = 1.0f;
  // Seconds a laser hit lasts without a new one.
  static constexpr float LASER_HOLD_SECONDS = 0.1f;
  // Seconds the box hangs still at the start of a level.
  static constexpr float WAKE_SECONDS = 0.3f;
  // Seconds from a dead zone's touch to the explosion.
  static constexpr float DESTROY_DELAY_SECONDS = 0.1f;
  // Volumes of the pop and of the destruction.
  static constexpr float POP_VOLUME = 0.45f;
  static constexpr float DESTROY_VOLUME = 0.45f;

  Rigidbody2D* rigidbody = nullptr;
  SpriteRenderer* starSR = nullptr;
  // Bool "Stay" (the pulse of the countdown) and trigger "Pop".
  Animator* ani = nullptr;
  BlockType type = BlockType::None;
  LevelMap* selectedLevelMap = nullptr;
  // How the box's body mesh is drawn.
  Material material;
  BlockMaterial mat = BlockMaterial::Plastic;
  // Seconds left of the stay countdown.
  float timer = 0.0f;
  // Seconds left before a laser hit lapses.
  float laserTimer = 0.0f;
  bool isStay = false;
  bool isDestroyed = false;
  bool isHittedByLaser = false;

  // Builds the box of `def` under `parent` (a StarBox or a StarBox_Pumpkin, as `def.kind` says):
  // its dynamic body and collider, its look and its animations.
  static StarBox& Create(GameObject& parent, const StarBoxDef& def);

  // Builds the box's visible body from its collider.
  virtual void Initialize();
  // Stores the level map; tints the star `c` for class None, else its class's theme colour.
  virtual void SetUp(LevelMap& levelMap, Color c);
  // A laser beam touches the box this frame.
  void HitByLaser(Laser* laser);
  // A dead zone caught the box: it explodes DESTROY_DELAY_SECONDS later, unreported.
  void Destroy();
  void Active();
  void Deactive();
  // Enters water: the drag, angular drag and gravity scale of `mat`.
  void Watered();
  // Leaves water: the drags of dry air; the gravity scale stays as the water left it.
  void ExitWater();

 protected:
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;

  // The look's object: the body mesh, the star and the animator sit there, so animations never
  // scale the collider.
  GameObject* Look() const;

 private:
  // Colours the star and the body in the class colour (`c` for class None).
  void Tint(Color c);
  void Pop();
  void ExitLaser();
  void DelayDestroy();
  // Whether `other` is the trigger of a delivery zone of the box's class.
  bool IsOwnZone(const Collider2D& other) const;

  Transform* starTransform_ = nullptr;
  // The colour the star and the body show.
  Color color_ = Color::White();
};

}  // namespace inkleap
