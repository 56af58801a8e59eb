#pragma once
// A body the physics world moves: dynamic (forces and collisions), kinematic (moved by its velocity
// or MovePosition) or static. Colliders on its object and on children without a body of their own
// are its shapes. Settings made before the body exists (object not yet active) are kept and applied
// when it is made. Forces only act inside fixed steps: call AddForce from FixedUpdate for a force
// that should act every step; one added between steps acts in the next step only.

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/PhysicsTypes.h"

class b2Body;

namespace inkleap {

class Collider2D;
class PhysicsWorld;
struct BodyRecord;

class Rigidbody2D final : public Component {
 public:
  Rigidbody2D() = default;
  explicit Rigidbody2D(BodyType type) : type_(type) {}
  ~Rigidbody2D() override;

  // Dynamic unless told otherwise.
  BodyType Type() const { return type_; }
  // Switches the type at run time; the body keeps its colliders and joints (contacts restart).
  void SetType(BodyType type);

  // Mass (kg): density-derived while UseAutoMass, else the value set by hand.
  float Mass() const;
  // Sets the mass by hand (switches UseAutoMass off); the rotational inertia scales with it.
  void SetMass(float kilograms);
  bool UseAutoMass() const { return useAutoMass_; }
  // True: mass from the colliders' densities again.
  void SetUseAutoMass(bool autoMass);
  // Centre of mass in the body's local frame (metres): the shapes' centroid unless set by hand.
  Vec2 CenterOfMass() const;
  void SetCenterOfMass(Vec2 local);
  // Back to the shapes' centroid.
  void ResetCenterOfMass();
  Vec2 WorldCenterOfMass() const;
  // Rotational inertia about the centre of mass (kg·m²).
  float Inertia() const;

  // Multiplier of the world's gravity (0: none, -1: rises).
  float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  // Linear damping (1/s).
  float Drag() const { return drag_; }
  void SetDrag(float drag);
  // Angular damping (1/s).
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  // False takes the body out of the simulation (no contacts, no motion) without losing it.
  bool Simulated() const { return simulated_; }
  void SetSimulated(bool simulated);
  bool FreezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);
  // Continuous collision against other moving bodies, for small fast bodies.
  bool IsBullet() const { return bullet_; }
  void SetBullet(bool bullet);

  // Velocity (m/s).
  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  // Angular velocity (degrees/s, counter-clockwise).
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  // Velocity of the body at a world point (m/s).
  Vec2 GetPointVelocity(Vec2 worldPoint) const;

  // World position of the body's origin, read from the body.
  Vec2 Position() const;
  // World rotation (degrees), read from the body.
  float Rotation() const;
  // Teleports the body (and its transform) now.
  void SetPosition(Vec2 world);
  void SetRotation(float degrees);
  // Moves to `world` during the next step by giving the body the velocity that gets it there, so it
  // carries and pushes what it touches; meant for kinematic bodies, called each FixedUpdate.
  void MovePosition(Vec2 world);
  // Turns to `degrees` during the next step the same way.
  void MoveRotation(float degrees);

  // Force (N) or impulse (N·s) through the centre of mass.
  void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
  // Force or impulse at a world point (also turns the body).
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
  // Torque (N·m) or angular impulse (N·m·s), counter-clockwise.
  void AddTorque(float torque, ForceMode mode = ForceMode::Force);

  // Box2D lets a body that has come to rest sleep until something touches or moves it.
  bool IsAwake() const;
  void WakeUp();
  void Sleep();

  // Colliders whose shapes this body carries now.
  const std::vector<Collider2D*>& AttachedColliders() const { return colliders_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Collider2D;
  friend class HingeJoint2D;
  friend class PhysicsWorld;
  friend class ContactTracker;
  friend class PointEffector2D;
  friend class JointGoodbye;

  // Makes the Box2D body if it does not exist yet (disabled until the component runs).
  b2Body* EnsureBody();
  b2Body* Body() const { return body_; }
  // Re-applies the mass settings after Box2D reset them (fixtures, type or rotation changed).
  void ApplyMass();
  void Attach(Collider2D& collider);
  void Detach(Collider2D& collider);
  void RefreshEnabled();
  // Called by the world around a step for MovePosition/MoveRotation.
  void BeginMove(float seconds);
  void EndMove();

  PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  BodyRecord* record_ = nullptr;
  std::vector<Collider2D*> colliders_;
  bool tearingDown_ = false;

  BodyType type_ = BodyType::Dynamic;
  bool useAutoMass_ = true;
  bool customCenter_ = false;
  bool simulated_ = true;
  bool freezeRotation_ = false;
  bool bullet_ = false;
  float mass_ = 1.0f;
  Vec2 centerOfMass_;
  float gravityScale_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  // Velocity and pose kept while there is no body.
  Vec2 velocity_;
  float angularVelocity_ = 0.0f;

  // Pending MovePosition/MoveRotation targets and the velocity to restore after the move.
  bool movePending_ = false;
  bool moveRotationPending_ = false;
  bool moving_ = false;
  Vec2 moveTarget_;
  float moveAngleTarget_ = 0.0f;
  Vec2 velocityBeforeMove_;
  float angularVelocityBeforeMove_ = 0.0f;

  // Step of the last point effector that pushed this body (one push per effector per step).
  uint64_t effectorMark_ = 0;
};

}  // namespace inkleap
