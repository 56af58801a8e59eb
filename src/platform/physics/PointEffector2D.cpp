/*
 * Pushes or pulls the dynamic bodies inside a trigger area and damps their motion. Enabling enters
 * the effector in the physics world's list and disabling takes it out. Apply picks the area and
 * the source point, has Overlaps gather the colliders that touch the area's shapes, then walks
 * that list and acts on their bodies. The world's pass counter and the mark left on a body stop a
 * second collider of that body from earning a second push, while another effector, with its own
 * pass number, can still push it.
 */
#include "platform/physics/PointEffector2D.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld_internal.h"
#include "platform/physics/Rigidbody2D.h"

namespace inkleap {

namespace {

// Collects, once each, the colliders whose shapes overlap the area's shapes as they are now. A
// trigger reshaped this frame (a fan's column following what it blows at) has no contacts yet,
// so the effector asks the shapes themselves rather than last step's contacts.
class Overlaps final : public b2QueryCallback {
 public:
  Overlaps(const Collider2D& area, const b2Fixture& areaFixture, int child, const ContactTracker& contacts,
           std::vector<Collider2D*>& found)
      : area_(area), areaFixture_(areaFixture), child_(child), contacts_(contacts), found_(found) {}

  bool ReportFixture(b2Fixture* fixture) override {
    // Returning true tells Box2D to go on with the query; false would end it at this fixture.
    if (fixture->GetBody() == areaFixture_.GetBody()) return true;
    auto* other = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
    if (!other || std::find(found_.begin(), found_.end(), other) != found_.end()) return true;
    if (!contacts_.Allowed(area_, *other)) return true;
    const b2Shape* shape = fixture->GetShape();
    for (int i = 0; i < shape->GetChildCount(); ++i) {
      // The broad phase compares enlarged boxes, so a reported fixture may still be clear of the
      // area. Only this exact test on both bodies' current transforms decides.
      if (b2TestOverlap(areaFixture_.GetShape(), child_, shape, i, areaFixture_.GetBody()->GetTransform(),
                        fixture->GetBody()->GetTransform())) {
        found_.push_back(other);
        break;
      }
    }
    return true;
  }

 private:
  const Collider2D& area_;
  const b2Fixture& areaFixture_;
  int child_;
  const ContactTracker& contacts_;
  std::vector<Collider2D*>& found_;
};

}  // namespace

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
  // Implicit damping stays between 0 and 1 for a positive drag, however large: a drag of 5 over
  // 0.02 s gives 1 / 1.1, about 0.91 of the velocity kept.
  const float linearDamping = 1.0f / (1.0f + seconds * drag_);
  const float angularDamping = 1.0f / (1.0f + seconds * angularDrag_);
  overlapping_.clear();
  for (b2Fixture* fixture : area->fixtures_) {
    for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
      Overlaps query(*area, *fixture, child, in.contacts, overlapping_);
      in.world.QueryAABB(&query, fixture->GetAABB(child));
    }
  }
  for (Collider2D* other : overlapping_) {
    Rigidbody2D* body = other->AttachedRigidbody();
    if (!body || body == area->AttachedRigidbody() || body->effectorMark_ == pass) continue;
    if (body->Type() != BodyType::Dynamic || !body->Body() || !body->Body()->IsEnabled()) continue;
    if ((colliderMask_ & LayerBit(other->GetGameObject().Layer())) == 0) continue;
    // Marked only after the layer test, so a collider on a masked-out layer does not use up the
    // push that another collider of the same body may still earn.
    body->effectorMark_ = pass;
    const Vec2 target = forceTarget_ == EffectorSelection::Rigidbody ? body->WorldCenterOfMass() : other->Bounds().Center();
    const Vec2 offset = target - source;
    const float length = offset.Length();
    if (forceMagnitude_ != 0.0f && length > 1e-6f) {
      // The floor caps the falloff near the source: 10 N at 0.05 m counts as 0.1 m, giving 100 N
      // inverse linear and 1000 N inverse squared.
      const float distance = std::max(length * distanceScale_, MIN_FALLOFF_DISTANCE);
      float force = forceMagnitude_;
      if (forceMode_ == EffectorForceMode::InverseLinear) force /= distance;
      if (forceMode_ == EffectorForceMode::InverseSquared) force /= distance * distance;
      // Dividing by the unscaled length makes the offset a unit direction: offset (3, 4) with
      // force 10 gives (6, 8).
      const Vec2 push = offset * (force / length);
      if (forceTarget_ == EffectorSelection::Rigidbody) {
        body->AddForce(push);
      } else {
        body->AddForceAtPosition(push, target);
      }
    }
    if (drag_ > 0.0f) body->SetVelocity(body->Velocity() * linearDamping);
    if (angularDrag_ > 0.0f) body->SetAngularVelocity(body->AngularVelocity() * angularDamping);
  }
}

}  // namespace inkleap
