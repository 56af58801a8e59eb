/*
 * Wraps one Box2D body and keeps its settings in fields, so they can be set before the body exists
 * and survive its destruction. EnsureBody builds the body from those fields, and from then on the
 * setters write to both while the motion getters read the body. Whatever changes the shapes, the
 * type or the mass settings ends in ApplyMass, because Box2D recomputes mass by its own rules.
 * Moves are requested at any time, turned into velocities by BeginMove before the world steps and
 * undone by EndMove after it. Angles are degrees here and radians in Box2D.
 */
#include "platform/physics/Rigidbody2D.h"

#include <cmath>

#include <algorithm>
#include <cassert>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorld_internal.h"

namespace inkleap {

namespace {

b2BodyType ToB2(BodyType type) {
  switch (type) {
    case BodyType::Dynamic: return b2_dynamicBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
  }
  return b2_dynamicBody;
}

// Mass, centroid (body frame) and inertia about the centroid of the body's shapes.
struct ShapeMass {
  float mass = 0.0f;
  b2Vec2 center{0, 0};
  float inertia = 0.0f;
};

ShapeMass MeasureShapes(const b2Body& body, bool unitDensity) {
  ShapeMass total;
  float inertiaAboutOrigin = 0.0f;
  for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
    const float density = unitDensity ? 1.0f : f->GetDensity();
    // Shapes without density add no mass and must not shift the centre; with unit density every
    // shape counts by its area.
    if (density <= 0.0f) continue;
    b2MassData data;
    f->GetShape()->ComputeMass(&data, density);
    total.mass += data.mass;
    total.center += data.mass * data.center;
    inertiaAboutOrigin += data.I;
  }
  if (total.mass > 0.0f) {
    total.center *= 1.0f / total.mass;
    // ComputeMass gives inertia about the body's origin, so the parallel axis term is taken off.
    // Two 1 kg shapes at x = 0 and x = 2, each with own inertia i, sum to 2i + 4; the centre is x
    // = 1, and subtracting 2 leaves 2i + 2.
    total.inertia = inertiaAboutOrigin - total.mass * b2Dot(total.center, total.center);
  }
  return total;
}

// Touching a body's proxies again makes Box2D look for its contacts at the start of the next step
// instead of the end of it (so a type change or re-enable does not drop contacts for a step).
void RefreshContactsSoon(b2Body& body) { body.SetTransform(body.GetPosition(), body.GetAngle()); }

}  // namespace

Rigidbody2D::~Rigidbody2D() {
  // OnDestroy clears body_, so the body is destroyed here only if that has not happened already.
  if (body_ && world_) world_->Internals().DestroyBody(record_);
}

b2Body* Rigidbody2D::EnsureBody() {
  // Safe to call repeatedly: only the first call creates a body, and later ones return it.
  if (body_) return body_;
  world_ = &PhysicsWorld::Of(GetScene());
  const Transform& transform = GetTransform();
  b2BodyDef def;
  def.type = ToB2(type_);
  def.position = inkleap::ToB2(transform.Position());
  def.angle = transform.Rotation() * DEG2RAD;
  def.linearVelocity = inkleap::ToB2(velocity_);
  def.angularVelocity = angularVelocity_ * DEG2RAD;
  def.linearDamping = drag_;
  def.angularDamping = angularDrag_;
  def.gravityScale = gravityScale_;
  def.fixedRotation = freezeRotation_;
  def.bullet = bullet_;
  def.enabled = simulated_ && IsActiveAndEnabled();
  record_ = world_->Internals().CreateBody(GetGameObject(), this, def);
  body_ = record_->body;
  ApplyMass();
  return body_;
}

void Rigidbody2D::OnEnable() {
  EnsureBody();
  // A body that already existed kept its old enabled state, which EnsureBody does not touch.
  RefreshEnabled();
  // Colliders below that found no body before this one existed move onto it.
  for (Collider2D* collider : GetGameObject().GetComponentsInChildren<Collider2D>()) {
    // The nearest rigid body up the hierarchy owns a collider, so colliders under a nested body
    // stay with that one.
    if (collider->attached_ && collider->rigidbody_ != this &&
        collider->GetGameObject().GetComponentInParent<Rigidbody2D>() == this) {
      collider->Detach();
      collider->Attach();
    }
  }
  // Hinges on the object that came before their body.
  for (HingeJoint2D* hinge : GetGameObject().GetComponents<HingeJoint2D>()) {
    if (hinge->IsActiveAndEnabled()) hinge->Create();
  }
}

void Rigidbody2D::OnDisable() { RefreshEnabled(); }

void Rigidbody2D::OnDestroy() {
  if (!body_) return;
  PhysicsWorld::Impl& in = world_->Internals();
  // Colliders still running move to another body (or their own) at the next step.
  tearingDown_ = true;
  // Detaching erases from colliders_, so the loop walks a copy. While tearingDown_ is set, Detach
  // also skips recomputing the mass of a body about to go.
  const std::vector<Collider2D*> riders = colliders_;
  for (Collider2D* collider : riders) {
    collider->Detach();
    if (collider->IsActiveAndEnabled()) in.QueueAttach(*collider);
  }
  // Read while the body still exists; afterwards the getters fall back on these fields, and a new
  // body would start with them.
  velocity_ = Velocity();
  angularVelocity_ = AngularVelocity();
  in.DestroyBody(record_);
  body_ = nullptr;
  record_ = nullptr;
  tearingDown_ = false;
}

void Rigidbody2D::RefreshEnabled() {
  if (!body_) return;
  const bool enabled = simulated_ && IsActiveAndEnabled();
  if (body_->IsEnabled() == enabled) return;
  body_->SetEnabled(enabled);
  if (enabled) RefreshContactsSoon(*body_);
}

void Rigidbody2D::Attach(Collider2D& collider) { colliders_.push_back(&collider); }

void Rigidbody2D::Detach(Collider2D& collider) {
  std::erase(colliders_, &collider);
  if (!tearingDown_) ApplyMass();
}

void Rigidbody2D::ApplyMass() {
  // Box2D gives mass only to dynamic bodies. SetType calls this again when a body becomes dynamic,
  // so settings made earlier still take effect.
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  if (useAutoMass_ && !customCenter_) {
    body_->ResetMassData();
    return;
  }
  ShapeMass shapes = MeasureShapes(*body_, false);
  if (shapes.mass <= 0.0f) {
    // No density to weigh: the shapes' geometry still gives the inertia's distribution.
    const ShapeMass unit = MeasureShapes(*body_, true);
    shapes.center = unit.center;
    shapes.inertia = unit.inertia;
    shapes.mass = unit.mass;
  }
  const float mass = useAutoMass_ ? (shapes.mass > 0.0f ? shapes.mass : 1.0f) : mass_;
  const b2Vec2 center = customCenter_ ? inkleap::ToB2(centerOfMass_) : shapes.center;
  // The shapes' inertia about the new centre (parallel axes), scaled by the mass ratio.
  float inertia = 0.0f;
  if (shapes.mass > 0.0f) {
    const b2Vec2 shift = center - shapes.center;
    // Example: shapes of 2 kg with inertia 0.5, a centre moved 1 m and a set mass of 10 kg give
    // (0.5 + 2 * 1) * (10 / 2) = 12.5.
    inertia = (shapes.inertia + shapes.mass * b2Dot(shift, shift)) * (mass / shapes.mass);
  }
  b2MassData data;
  data.mass = mass;
  data.center = center;
  // Box2D wants the inertia about the body's origin; none at all (no shapes) means no turning.
  data.I = inertia > 0.0f ? inertia + mass * b2Dot(center, center) : 0.0f;
  body_->SetMassData(&data);
}

void Rigidbody2D::SetType(BodyType type) {
  if (type_ == type) return;
  type_ = type;
  if (!body_) return;
  body_->SetType(ToB2(type));
  // Box2D's SetType resets the mass from the fixture densities, so a set mass or centre has to be
  // applied again.
  ApplyMass();
  RefreshContactsSoon(*body_);
}

float Rigidbody2D::Mass() const {
  if (!useAutoMass_) return mass_;
  if (!body_) return 0.0f;
  // Static and kinematic bodies report zero mass in Box2D, so for them the shapes are weighed
  // instead.
  if (body_->GetType() == b2_dynamicBody) return body_->GetMass();
  return MeasureShapes(*body_, false).mass;
}

void Rigidbody2D::SetMass(float kilograms) {
  assert(kilograms > 0.0f && "a body's mass must be positive");
  // Where asserts are compiled out, zero, negative and NaN values become 1 kg.
  mass_ = kilograms > 0.0f ? kilograms : 1.0f;
  useAutoMass_ = false;
  ApplyMass();
}

void Rigidbody2D::SetUseAutoMass(bool autoMass) {
  // Turning automatic mass off keeps the current weight, or 1 kg when there is none. This must run
  // before the flag changes, since Mass() would then return the old mass_.
  if (!autoMass && useAutoMass_) mass_ = Mass() > 0.0f ? Mass() : 1.0f;
  useAutoMass_ = autoMass;
  ApplyMass();
}

Vec2 Rigidbody2D::CenterOfMass() const {
  if (customCenter_) return centerOfMass_;
  if (!body_) return {};
  if (body_->GetType() == b2_dynamicBody) return ToVec2(body_->GetLocalCenter());
  return ToVec2(MeasureShapes(*body_, false).center);
}

void Rigidbody2D::SetCenterOfMass(Vec2 local) {
  centerOfMass_ = local;
  customCenter_ = true;
  ApplyMass();
}

void Rigidbody2D::ResetCenterOfMass() {
  customCenter_ = false;
  ApplyMass();
}

Vec2 Rigidbody2D::WorldCenterOfMass() const {
  if (!body_) return GetTransform().TransformPoint(CenterOfMass());
  return ToVec2(body_->GetWorldPoint(inkleap::ToB2(CenterOfMass())));
}

float Rigidbody2D::Inertia() const {
  if (!body_ || body_->GetType() != b2_dynamicBody) return 0.0f;
  const b2Vec2 c = body_->GetLocalCenter();
  // Box2D reports inertia about the body's origin; this moves it to the centre of mass. With 2 kg
  // centred 0.5 m away, a reported 1.5 becomes 1.5 - 2 * 0.25 = 1.
  return body_->GetInertia() - body_->GetMass() * b2Dot(c, c);
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) {
    body_->SetGravityScale(scale);
    // Box2D does not wake a body for a new gravity scale, and a sleeping one would go on hanging
    // or resting as before.
    body_->SetAwake(true);
  }
}

void Rigidbody2D::SetDrag(float drag) {
  drag_ = drag;
  if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  angularDrag_ = drag;
  if (body_) body_->SetAngularDamping(drag);
}

void Rigidbody2D::SetSimulated(bool simulated) {
  simulated_ = simulated;
  RefreshEnabled();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (!body_) return;
  body_->SetFixedRotation(freeze);
  // SetFixedRotation also resets the mass from the densities, so custom values are put back.
  ApplyMass();
}

void Rigidbody2D::SetBullet(bool bullet) {
  bullet_ = bullet;
  if (body_) body_->SetBullet(bullet);
}

Vec2 Rigidbody2D::Velocity() const { return body_ ? ToVec2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  velocity_ = velocity;
  if (body_) body_->SetLinearVelocity(inkleap::ToB2(velocity));
}

float Rigidbody2D::AngularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * RAD2DEG : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond * DEG2RAD);
}

Vec2 Rigidbody2D::GetPointVelocity(Vec2 worldPoint) const {
  if (!body_) return velocity_;
  return ToVec2(body_->GetLinearVelocityFromWorldPoint(inkleap::ToB2(worldPoint)));
}

Vec2 Rigidbody2D::Position() const { return body_ ? ToVec2(body_->GetPosition()) : GetTransform().Position(); }

float Rigidbody2D::Rotation() const { return body_ ? body_->GetAngle() * RAD2DEG : GetTransform().Rotation(); }

void Rigidbody2D::SetPosition(Vec2 world) {
  if (!body_) {
    GetTransform().SetPosition(world);
    return;
  }
  body_->SetTransform(inkleap::ToB2(world), body_->GetAngle());
  body_->SetAwake(true);
  // The transform follows at once, so game code reads the new place before the next step and the
  // step does not take the change for a teleport.
  world_->Internals().WriteTransform(*record_);
}

void Rigidbody2D::SetRotation(float degrees) {
  if (!body_) {
    GetTransform().SetRotation(degrees);
    return;
  }
  body_->SetTransform(body_->GetPosition(), degrees * DEG2RAD);
  body_->SetAwake(true);
  world_->Internals().WriteTransform(*record_);
}

void Rigidbody2D::MovePosition(Vec2 world) {
  // Only recorded here; a later call before the next BeginMove replaces the target.
  moveTarget_ = world;
  movePending_ = true;
}

void Rigidbody2D::MoveRotation(float degrees) {
  moveAngleTarget_ = degrees;
  moveRotationPending_ = true;
}

void Rigidbody2D::BeginMove(float seconds) {
  const bool movePosition = movePending_;
  const bool moveRotation = moveRotationPending_;
  // Cleared before the checks below, so a request made while the body is missing or disabled is
  // dropped, not carried out later.
  movePending_ = false;
  moveRotationPending_ = false;
  if (!body_ || !body_->IsEnabled()) return;
  if (body_->GetType() == b2_staticBody) {
    // A static body has no velocity: it simply goes there.
    body_->SetTransform(movePosition ? inkleap::ToB2(moveTarget_) : body_->GetPosition(),
                        moveRotation ? moveAngleTarget_ * DEG2RAD : body_->GetAngle());
    world_->Internals().WriteTransform(*record_);
    return;
  }
  // Both velocities are saved even if only one is replaced, because EndMove restores both.
  velocityBeforeMove_ = ToVec2(body_->GetLinearVelocity());
  angularVelocityBeforeMove_ = body_->GetAngularVelocity();
  if (movePosition) {
    // The velocity that covers the whole gap in one step: 1 m in 0.02 s is 50 m/s. Going by
    // velocity rather than teleporting lets the body push what it meets.
    body_->SetLinearVelocity(inkleap::ToB2((moveTarget_ - ToVec2(body_->GetPosition())) * (1.0f / seconds)));
  }
  if (moveRotation) {
    // The body's angle runs on past a full turn; turn the short way to the target.
    const float turn = std::remainder(moveAngleTarget_ * DEG2RAD - body_->GetAngle(), 2.0f * PI);
    // From 350 to 10 degrees the difference is -340, which the remainder turns into +20; over 0.02
    // s that is 1000 degrees per second.
    body_->SetAngularVelocity(turn / seconds);
  }
  body_->SetAwake(true);
  moving_ = true;
}

void Rigidbody2D::EndMove() {
  moving_ = false;
  if (!body_) return;
  // Without this the body would coast on at the speed of the move. Velocity changes made by the
  // step itself are dropped too.
  body_->SetLinearVelocity(inkleap::ToB2(velocityBeforeMove_));
  body_->SetAngularVelocity(angularVelocityBeforeMove_);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode mode) {
  if (!body_) return;
  if (mode == ForceMode::Force) {
    // A force gathers until the step and acts over its duration, while an impulse changes the
    // velocity at once: 10 N s on 2 kg adds 5 m/s. The true argument wakes a sleeping body, which
    // would otherwise ignore the call.
    body_->ApplyForceToCenter(inkleap::ToB2(force), true);
  } else {
    body_->ApplyLinearImpulseToCenter(inkleap::ToB2(force), true);
  }
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode) {
  if (!body_) return;
  if (mode == ForceMode::Force) {
    body_->ApplyForce(inkleap::ToB2(force), inkleap::ToB2(worldPoint), true);
  } else {
    // A line of action that misses the centre of mass also changes the spin.
    body_->ApplyLinearImpulse(inkleap::ToB2(force), inkleap::ToB2(worldPoint), true);
  }
}

void Rigidbody2D::AddTorque(float torque, ForceMode mode) {
  if (!body_) return;
  if (mode == ForceMode::Force) {
    body_->ApplyTorque(torque, true);
  } else {
    body_->ApplyAngularImpulse(torque, true);
  }
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }

void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}

void Rigidbody2D::Sleep() {
  // Putting a body to sleep makes Box2D zero its velocities and pending forces, so waking it does
  // not resume the old motion.
  if (body_) body_->SetAwake(false);
}

}  // namespace inkleap
