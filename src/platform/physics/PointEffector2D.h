#pragma once
// Pushes dynamic bodies inside this object's trigger collider away from a point (positive force
// magnitude) or pulls them toward it (negative), in every fixed step, with a falloff over distance,
// optional extra drag, and a layer mask of the colliders it acts on. A body with several colliders
// inside is pushed once per step.

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/physics/PhysicsTypes.h"

namespace inkleap {

class Collider2D;
class PhysicsWorld;

// Which part gives a point: the collider (the centre of its bounds) or its rigid body (the centre
// of mass; the object's position when it has none).
enum class EffectorSelection { Collider, Rigidbody };

// How the force fades with the (scaled) distance d from the source: F, F / d or F / d².
enum class EffectorForceMode { Constant, InverseLinear, InverseSquared };

class PointEffector2D final : public Component {
 public:
  // Distances (metres, after scaling) below this count as this much in the falloff.
  static constexpr float MIN_FALLOFF_DISTANCE = 0.1f;

  // Newtons; positive pushes away from the source, negative pulls toward it.
  float ForceMagnitude() const { return forceMagnitude_; }
  void SetForceMagnitude(float newtons) { forceMagnitude_ = newtons; }
  EffectorForceMode ForceMode() const { return forceMode_; }
  void SetForceMode(EffectorForceMode mode) { forceMode_ = mode; }
  // Multiplies distances before the falloff.
  float DistanceScale() const { return distanceScale_; }
  void SetDistanceScale(float scale) { distanceScale_ = scale; }
  EffectorSelection ForceSource() const { return forceSource_; }
  void SetForceSource(EffectorSelection source) { forceSource_ = source; }
  // Where the force acts on a body: its centre of mass, or the centre of its collider (which turns it).
  EffectorSelection ForceTarget() const { return forceTarget_; }
  void SetForceTarget(EffectorSelection target) { forceTarget_ = target; }
  // Extra linear and angular damping (1/s) of bodies inside.
  float Drag() const { return drag_; }
  void SetDrag(float drag) { drag_ = drag; }
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag) { angularDrag_ = drag; }
  // Layers of the colliders it acts on.
  LayerMask ColliderMask() const { return colliderMask_; }
  void SetColliderMask(LayerMask mask) { colliderMask_ = mask; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  // One fixed step's pushes, before the world steps.
  void Apply(float seconds);

  PhysicsWorld* world_ = nullptr;
  float forceMagnitude_ = 0.0f;
  EffectorForceMode forceMode_ = EffectorForceMode::Constant;
  float distanceScale_ = 1.0f;
  EffectorSelection forceSource_ = EffectorSelection::Collider;
  EffectorSelection forceTarget_ = EffectorSelection::Rigidbody;
  float drag_ = 0.0f;
  float angularDrag_ = 0.0f;
  LayerMask colliderMask_ = ALL_LAYERS;
  // Scratch list of one step's overlapping colliders, kept to spare an allocation per step.
  std::vector<Collider2D*> overlapping_;
};

}  // namespace inkleap
