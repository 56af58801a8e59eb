#pragma once
// The physics module's private state: the Box2D world, the records of its bodies, the collider
// lists the step walks, and conversions between our types and Box2D's. Only files of this module
// include it.

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/physics/ContactTracker_internal.h"
#include "platform/physics/PhysicsWorld.h"

namespace inkleap {

class Collider2D;
class HingeJoint2D;
class PointEffector2D;
class Rigidbody2D;

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 ToVec2(const b2Vec2& v) { return {v.x, v.y}; }

// The rigid placement (no scale) of an object's world transform.
inline Mat23 RigidPose(const Transform& t) { return Mat23::TRS(t.Position(), t.Rotation(), {1, 1}); }

// A Box2D body and the transform it follows and writes.
struct BodyRecord {
  b2Body* body = nullptr;
  GameObject* object = nullptr;
  Rigidbody2D* rigidbody = nullptr;  // null: the static body of a collider without a rigid body
  uint64_t stamp = 0;                // the transform's change stamp when physics last synced it
  b2Vec2 writtenPosition{0, 0};
  float writtenAngle = 0.0f;
  int32_t index = -1;
};

// Clears a hinge's Box2D joint when Box2D destroys it with one of its bodies.
class JointGoodbye final : public b2DestructionListener {
 public:
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture* /*fixture*/) override {}
};

struct PhysicsWorld::Impl {
  Impl(PhysicsWorld& owner, Scene& scene);
  ~Impl();
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  BodyRecord* CreateBody(GameObject& object, Rigidbody2D* rigidbody, const b2BodyDef& def);
  void DestroyBody(BodyRecord* record);
  // Puts the transform at the body's pose and remembers the stamp, so no teleport follows.
  void WriteTransform(BodyRecord& record);
  // Teleports the body to its transform when the game moved the transform.
  void ReadTransform(BodyRecord& record);
  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  void QueueAttach(Collider2D& collider);
  void CancelAttach(Collider2D& collider);
  // Attaches colliders whose rigid body went away.
  void FlushPendingAttach();
  // Makes Box2D ask the contact filter again about a collider's shapes (layers or ignores changed).
  static void Refilter(Collider2D& collider);
  void RefilterAll();

  PhysicsWorld& owner;
  Scene& scene;
  b2World world;
  b2Body* ground = nullptr;  // the static body joints use for "the world"
  ContactTracker contacts;
  JointGoodbye goodbye;
  std::vector<BodyRecord*> records;
  std::vector<Collider2D*> colliders;
  std::vector<Collider2D*> triggers;
  std::vector<Collider2D*> pendingAttach;
  std::vector<PointEffector2D*> effectors;
  uint64_t stepCount = 0;
  uint64_t effectorPass = 0;
  uint32_t nextColliderId = 1;
};

}  // namespace inkleap
