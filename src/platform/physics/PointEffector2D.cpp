#include "platform/physics/PointEffector2D.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld_internal.h"
#include "platform/physics/Rigidbody2D.h"

namespace inkleap {

void PointEffector2D::OnEnable() {
  world_ = &PhysicsWorld::Of(GetScene());
  world_->Internals().effectors.push_back(this);
}

void PointEffector2D::OnDisable() {
  if (world_) std::erase(world_->Internals().effectors, this);
}

void PointEffector2D::Apply(float seconds) {
  if (forceMagnitude_ == 0.0f && drag_ == 0.0f && angularDrag_ == 0.0f) return;
  // The effector's area: the first attached trigger collider of its object.
  Collider2D* area = nullptr;
  for (const auto& component : GetGameObject().Components()) {
    auto* collider = dynamic_cast<Collider2D*>(component.get());
    if (collider && collider->attached_ && collider->isTrigger_) {
      area = collider;
      break;
    }
  }
  if (!area) return;
  PhysicsWorld::Impl& in = world_->Internals();
  Vec2 source = area->Bounds().Center();
  if (forceSource_ == EffectorSelection::Rigidbody) {
    Rigidbody2D* own = area->AttachedRigidbody();
    source = own ? own->WorldCenterOfMass() : GetTransform().Position();
  }
  const uint64_t pass = ++in.effectorPass;
  const float linearDamping = 1.0f / (1.0f + seconds * drag_);
  const float angularDamping = 1.0f / (1.0f + seconds * angularDrag_);
  in.contacts.ForEachTouching(*area, in.stepCount - 1, [&](Collider2D& other) {
    Rigidbody2D* body = other.AttachedRigidbody();
    if (!body || body == area->AttachedRigidbody() || body->effectorMark_ == pass) return true;
    if (body->Type() != BodyType::Dynamic || !body->Body() || !body->Body()->IsEnabled()) return true;
    if ((colliderMask_ & LayerBit(other.GetGameObject().Layer())) == 0) return true;
    body->effectorMark_ = pass;
    const Vec2 target = forceTarget_ == EffectorSelection::Rigidbody ? body->WorldCenterOfMass() : other.Bounds().Center();
    const Vec2 offset = target - source;
    const float length = offset.Length();
    if (forceMagnitude_ != 0.0f && length > 1e-6f) {
      const float distance = std::max(length * distanceScale_, MIN_FALLOFF_DISTANCE);
      float force = forceMagnitude_;
      if (forceMode_ == EffectorForceMode::InverseLinear) force /= distance;
      if (forceMode_ == EffectorForceMode::InverseSquared) force /= distance * distance;
      const Vec2 push = offset * (force / length);
      if (forceTarget_ == EffectorSelection::Rigidbody) {
        body->AddForce(push);
      } else {
        body->AddForceAtPosition(push, target);
      }
    }
    if (drag_ > 0.0f) body->SetVelocity(body->Velocity() * linearDamping);
    if (angularDrag_ > 0.0f) body->SetAngularVelocity(body->AngularVelocity() * angularDamping);
    return true;
  });
}

}  // namespace inkleap
