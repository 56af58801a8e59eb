#pragma once
// An explosive crate. A hard enough impact sets it off: one frame of full blast force pushes the
// bodies around it away, the force fades over twenty frames, its solid box stops colliding and
// its picture hides, and the crates within its blast circle go off in a chain, 0.1 s apart.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace inkleap {

class BoxCollider2D;
class CircleCollider2D;
class GameObject;
class PointEffector2D;
class Transform;
struct TNTDef;

// See the top of this file.
class TNT : public Component {
 public:
  // The tag of explosive crates.
  static constexpr std::string_view TAG = "TNT";
  // Volume of the explosion's sound.
  static constexpr float EXPLODE_VOLUME = 0.6f;
  // Seconds between a crate going off and the crates it sets off.
  static constexpr float CHAIN_DELAY_SECONDS = 0.1f;
  // At most this many solid colliders in the blast circle are looked at for crates to set off.
  static constexpr int MAX_CHAIN = 10;
  // Frames over which the blast force fades to 0 after its full-force frame.
  static constexpr int DECAY_FRAMES = 20;

  // Set by the first Blow(); never reset.
  bool isExploded = false;
  // The squared relative impact speed ((units/s)²) above which the crate explodes.
  float durable = 5.0f;
  // Radius of the blast area (world units).
  float radius = 2.0f;
  // Peak force of the blast (newtons).
  float maxForce = 20.0f;
  // Its transform, cached on creation.
  Transform* _transform = nullptr;
  // Pushes the bodies inside the blast circle away from the crate while it blows.
  PointEffector2D* pointEffector = nullptr;
  // The crate's picture: its first child object.
  GameObject* tntSPrite = nullptr;
  // The blast area: a trigger circle used by the effector.
  CircleCollider2D* collider = nullptr;
  // The crate's solid box.
  BoxCollider2D* bc = nullptr;

  // Builds the crate of `def` under `parent`: its body, solid box, blast circle, effector and picture.
  static TNT& Create(GameObject& parent, const TNTDef& def);

  // Explodes now; a crate that has exploded ignores it.
  void Blow();
  // Calls Blow() `time` seconds from now.
  void DelayBlow(float time);
  // Hides the crate's object and shows its picture again (for when the object is shown next).
  void Deactive();

 protected:
  // Caches the parts, sizes the blast circle and switches the effector off, before any contact
  // can reach the crate.
  void Awake() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;

 private:
  // The blast force over time: one frame at maxForce, then DECAY_FRAMES frames down to 0.
  Routine Blast();
};

}  // namespace inkleap
