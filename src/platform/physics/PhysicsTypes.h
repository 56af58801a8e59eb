#pragma once
// Small value types of the physics module: body types, force modes, materials, layer masks,
// ray hits and collisions.

#include <cstdint>

#include "platform/core/Math.h"

namespace inkleap {

class Collider2D;
class GameObject;
class Rigidbody2D;

// How a body moves: by forces (Dynamic), by the velocity the game gives it (Kinematic), or not at all.
enum class BodyType { Dynamic, Kinematic, Static };

// A force acts over the step it is applied in (newtons); an impulse changes the velocity at once (N·s).
enum class ForceMode { Force, Impulse };

// Surface of a collider. Friction mixes as the geometric mean, bounciness as the larger of the two.
struct PhysicsMaterial2D {
  float friction = 0.4f;
  float bounciness = 0.0f;
};

// Bit set of the 32 physics layers.
using LayerMask = uint32_t;
inline constexpr LayerMask ALL_LAYERS = 0xFFFFFFFFu;
// The mask holding only `layer` (0..31).
constexpr LayerMask LayerBit(int layer) { return 1u << static_cast<unsigned>(layer); }

// The nearest (or one) collider a ray met.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;       // world point where the ray entered the collider
  Vec2 normal;      // unit surface normal there, facing the ray's origin
  float distance = 0.0f;  // metres from the origin
  float fraction = 0.0f;  // distance / the cast's length
};

// A contact that began, as seen by one side. Named from the receiving component's point of view:
// `collider`, `rigidbody` and `gameObject` are the incoming (other) side; `otherCollider` and
// `otherRigidbody` are the receiver's own.
struct Collision2D {
  Collider2D* collider = nullptr;         // the incoming collider
  Collider2D* otherCollider = nullptr;    // the receiver's own collider
  Rigidbody2D* rigidbody = nullptr;       // the incoming collider's body (null: none, static)
  Rigidbody2D* otherRigidbody = nullptr;  // the receiver's body (null: none, static)
  GameObject* gameObject = nullptr;       // the incoming collider's object
  // Velocity of the incoming side minus the receiver's, at the contact point when the contact
  // began, before the solver changed it (m/s).
  Vec2 relativeVelocity;
  Vec2 point;   // world contact point (the middle of the manifold's points)
  Vec2 normal;  // unit normal pointing from the incoming collider into the receiver's
};

}  // namespace inkleap
