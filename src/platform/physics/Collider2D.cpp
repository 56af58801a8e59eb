/*
 * Ties a collider's lifetime and settings to Box2D fixtures. Attach picks the carrying body,
 * registers with the world and builds fixtures through the subclass's BuildShapes; Detach undoes
 * this and lets the contact tracker end the overlaps. Shape settings rebuild the fixtures, density
 * and material edit them in place, and a trigger change detaches and attaches again. The touch
 * queries read the tracker's pairs as of the world's current step count.
 */
#include "platform/physics/Collider2D.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorld_internal.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/ShapeSink_internal.h"

namespace inkleap {

Collider2D::~Collider2D() {
  // Normally OnDisable has removed everything; this only guards a world torn down out of order.
  if (world_) {
    PhysicsWorld::Impl& in = world_->Internals();
    in.CancelAttach(*this);
    if (attached_) {
      // Passing false keeps exit hooks from running on a collider that is half destroyed.
      in.contacts.RemoveCollider(*this, false);
      in.RemoveCollider(*this);
    }
  }
}

void Collider2D::OnEnable() { Attach(); }

void Collider2D::OnDisable() {
  // Detach returns early for a collider that is not attached, so a waiting attach has to be
  // cancelled outside it.
  if (world_) world_->Internals().CancelAttach(*this);
  Detach();
}

// Null when the collider has neither a body of its own nor a rigid body to ride on.
b2Body* Collider2D::CarrierBody() const {
  if (ownRecord_) return ownRecord_->body;
  return rigidbody_ ? rigidbody_->Body() : nullptr;
}

void Collider2D::Attach() {
  if (attached_) return;
  world_ = &PhysicsWorld::Of(GetScene());
  PhysicsWorld::Impl& in = world_->Internals();
  // Given once and kept across later attaches, so pair keys made from it stay the same; 0 means
  // not yet numbered.
  if (id_ == 0) id_ = in.nextColliderId++;
  rigidbody_ = GetGameObject().GetComponentInParent<Rigidbody2D>();
  if (rigidbody_) {
    // The body must exist before BuildFixtures, which silently builds nothing without one.
    rigidbody_->EnsureBody();
    rigidbody_->Attach(*this);
  } else {
    const Transform& transform = GetTransform();
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(transform.Position());
    // Transforms hold degrees, Box2D takes radians.
    def.angle = transform.Rotation() * DEG2RAD;
    ownRecord_ = in.CreateBody(GetGameObject(), nullptr, def);
  }
  // Set before BuildFixtures, since AppendShapes does nothing while this is false.
  attached_ = true;
  filteredLayer_ = GetGameObject().Layer();
  in.AddCollider(*this);
  BuildFixtures();
}

void Collider2D::Detach() {
  if (!attached_) return;
  PhysicsWorld::Impl& in = world_->Internals();
  attached_ = false;
  if (ownRecord_) {
    // The fixtures go down with their body, so the pointers are just dropped. A shared rigid body
    // lives on, and there they must be destroyed one by one.
    fixtures_.clear();
    in.DestroyBody(ownRecord_);
    ownRecord_ = nullptr;
  } else if (rigidbody_) {
    DestroyFixtures();
    rigidbody_->Detach(*this);
  }
  // Cleared after DestroyFixtures, which finds the body through this pointer.
  rigidbody_ = nullptr;
  in.RemoveCollider(*this);
  // Last, once the world is consistent again: the exits may run game code.
  in.contacts.RemoveCollider(*this, true);
}

void Collider2D::BuildFixtures() {
  AppendShapes([this](ShapeSink& sink, const Mat23& toBody) { BuildShapes(sink, toBody); });
}

void Collider2D::AppendShapes(const std::function<void(ShapeSink&, const Mat23&)>& build) {
  b2Body* body = CarrierBody();
  if (!attached_ || !body) return;
  // The object's local space (shifted by the offset) in the frame of the body's object.
  const Transform& bodyTransform = rigidbody_ ? rigidbody_->GetTransform() : GetTransform();
  // Read from right to left: offset, then object to world, then world to body. With no rotation
  // and unit scale, an object at (5,0), a body at (3,0) and an offset of (1,0) put the local
  // origin at (3,0).
  const Mat23 toBody =
      RigidPose(bodyTransform).Inverse() * GetTransform().LocalToWorld() * Mat23::Translation(offset_);
  const PhysicsMaterial2D material = Material();
  b2FixtureDef def;
  def.friction = material.friction;
  def.restitution = material.bounciness;
  def.isSensor = isTrigger_;
  def.density = 0.0f;  // set after all shapes exist, so Box2D sums the mass once
  // The contact tracker finds its way from a fixture back to the collider through this pointer.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  const size_t first = fixtures_.size();
  ShapeSink sink(*this, *body, def);
  build(sink, toBody);
  if (density_ > 0.0f) {
    // Starts at `first` so that appending leaves earlier fixtures alone. SetDensity does not
    // update the body's mass; ApplyMass below does.
    for (size_t i = first; i < fixtures_.size(); ++i) fixtures_[i]->SetDensity(density_);
  }
  if (rigidbody_) rigidbody_->ApplyMass();
}

// Needs a carrier body. The mass is left as it was: in a rebuild, the ApplyMass that ends
// AppendShapes brings it up to date.
void Collider2D::DestroyFixtures() {
  b2Body* body = CarrierBody();
  // Zero densities first so each removal's mass reset skips them; newest first, as Box2D keeps
  // them in a list headed by the newest.
  for (b2Fixture* fixture : fixtures_) fixture->SetDensity(0.0f);
  for (auto it = fixtures_.rbegin(); it != fixtures_.rend(); ++it) body->DestroyFixture(*it);
  fixtures_.clear();
}

// Unlike Detach, this keeps the tracker's pairs. If the new shapes touch the same collider in the
// next step, the pair still counts as reported and no second enter is sent.
void Collider2D::Rebuild() {
  if (!attached_) return;
  DestroyFixtures();
  BuildFixtures();
}

void Collider2D::ShapeChanged() { Rebuild(); }

void Collider2D::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  // A pair's kind follows its colliders: end the old contacts, begin again as the new kind.
  const bool wasAttached = attached_;
  // Clears attached_, hence the copy above. The exits go out while isTrigger_ still has its old
  // value.
  Detach();
  isTrigger_ = trigger;
  if (wasAttached) Attach();
}

void Collider2D::SetDensity(float density) {
  density_ = density;
  if (!attached_) return;
  // Changed in place, so existing contacts survive; while detached the value just waits for the
  // next build.
  for (b2Fixture* fixture : fixtures_) fixture->SetDensity(density);
  if (rigidbody_) rigidbody_->ApplyMass();
}

void Collider2D::SetSharedMaterial(std::shared_ptr<const PhysicsMaterial2D> material) {
  material_ = std::move(material);
  if (attached_) ApplyMaterial();
}

// Call while attached: the body is used without a null check. Fixtures hold copies of the values,
// so they have to be written again here.
void Collider2D::ApplyMaterial() {
  const PhysicsMaterial2D material = Material();
  for (b2Fixture* fixture : fixtures_) {
    fixture->SetFriction(material.friction);
    fixture->SetRestitution(material.bounciness);
  }
  // Contacts mix their friction when they begin; refresh the ones already touching.
  b2Body* body = CarrierBody();
  // The list covers the whole body, including other colliders riding on it, so contacts are picked
  // by user data.
  for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
    b2Contact* contact = edge->contact;
    if (contact->GetFixtureA()->GetUserData().pointer == reinterpret_cast<uintptr_t>(this) ||
        contact->GetFixtureB()->GetUserData().pointer == reinterpret_cast<uintptr_t>(this)) {
      contact->ResetFriction();
      contact->ResetRestitution();
    }
  }
}

void Collider2D::SetOffset(Vec2 offset) {
  offset_ = offset;
  ShapeChanged();
}

Rect Collider2D::Bounds() const {
  const b2Body* body = CarrierBody();
  if (!body || fixtures_.empty()) {
    const Vec2 p = GetTransform().Position();
    return {p.x, p.y, 0, 0};
  }
  b2AABB total;
  for (size_t i = 0; i < fixtures_.size(); ++i) {
    b2AABB box;
    fixtures_[i]->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
    // A b2AABB starts uninitialised, so the first box seeds the total instead of being combined
    // with it.
    if (i == 0) {
      total = box;
    } else {
      total.Combine(box);
    }
  }
  // Corners to origin and size: (1,2) and (4,3) give {1, 2, 3, 1}.
  return {total.lowerBound.x, total.lowerBound.y, total.upperBound.x - total.lowerBound.x,
          total.upperBound.y - total.lowerBound.y};
}

// False while there are no fixtures, as for a disabled collider.
bool Collider2D::OverlapPoint(Vec2 world) const {
  const b2Vec2 p = ToB2(world);
  return std::any_of(fixtures_.begin(), fixtures_.end(), [&](const b2Fixture* f) { return f->TestPoint(p); });
}

bool Collider2D::IsTouching(const Collider2D& other) const {
  if (!attached_ || !other.attached_) return false;
  const PhysicsWorld::Impl& in = world_->Internals();
  return in.contacts.IsTouching(*this, other, in.stepCount);
}

bool Collider2D::IsTouchingLayers(LayerMask mask) const {
  if (!attached_) return false;
  const PhysicsWorld::Impl& in = world_->Internals();
  bool found = false;
  in.contacts.ForEachTouching(*this, in.stepCount, [&](const Collider2D& other) {
    // Overwritten per collider, but the walk stops at the first match, so a true result is never
    // lost.
    found = (mask & LayerBit(other.GetGameObject().Layer())) != 0;
    return !found;
  });
  return found;
}

int Collider2D::GetContacts(std::span<Collider2D*> out) const {
  if (!attached_) return 0;
  const PhysicsWorld::Impl& in = world_->Internals();
  size_t count = 0;
  in.contacts.ForEachTouching(*this, in.stepCount, [&](Collider2D& other) {
    // Stops once the span is full: three touching colliders and room for two return 2, and an
    // empty span returns 0.
    if (count >= out.size()) return false;
    out[count++] = &other;
    return true;
  });
  return static_cast<int>(count);
}

}  // namespace inkleap
