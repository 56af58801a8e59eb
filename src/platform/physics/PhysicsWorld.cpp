/*
 * Runs a scene's Box2D world and keeps bodies and object transforms in agreement. FixedStep
 * attaches waiting colliders, refilters changed layers, copies outside transform changes into
 * bodies, applies effectors and steps the world, then writes moved bodies back. A record's change
 * stamp and last written pose show which side has moved. AfterFixedStep must follow FixedStep,
 * since it evaluates and delivers the contacts of that step.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/PhysicsWorld_internal.h"
#include "platform/physics/PointEffector2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace inkleap {

namespace {
constexpr float TWO_PI = 2.0f * PI;
// Bodies nested under moving bodies are rewritten after their parents; this bounds the passes.
constexpr int MAX_NESTED_WRITE_PASSES = 8;

// Removes an item in constant time by moving the last one into its place, so list order is not
// kept. An index of -1 means "not in the list". `index` is the item's own field and is reset last:
// if the item is itself the last one, the line that updates the moved item writes to the same
// field.
template <class T>
void SwapRemove(std::vector<T*>& list, int32_t& index, int32_t T::*indexField) {
  if (index < 0) return;
  const size_t i = static_cast<size_t>(index);
  list[i] = list.back();
  list[i]->*indexField = index;
  list.pop_back();
  index = -1;
}
}  // namespace

// Box2D calls this for joints it destroys along with a body, not for those removed through
// DestroyJoint. Joints without user data are skipped.
void JointGoodbye::SayGoodbye(b2Joint* joint) {
  if (auto* hinge = reinterpret_cast<HingeJoint2D*>(joint->GetUserData().pointer)) hinge->JointLost();
}

PhysicsWorld::Impl::Impl(PhysicsWorld& owner_, Scene& scene_)
    : owner(owner_), scene(scene_), world(b2Vec2(0.0f, -9.81f)), contacts(owner_) {
  world.SetContactListener(&contacts);
  world.SetContactFilter(&contacts);
  world.SetDestructionListener(&goodbye);
  b2BodyDef def;
  def.type = b2_staticBody;
  // A fixed body at the origin, which hinges without a connected body attach to.
  ground = world.CreateBody(&def);
}

// Components remove their bodies before the scene drops its systems; anything left goes with the world.
PhysicsWorld::Impl::~Impl() {
  for (BodyRecord* record : records) delete record;
}

BodyRecord* PhysicsWorld::Impl::CreateBody(GameObject& object, Rigidbody2D* rigidbody, const b2BodyDef& def) {
  auto* record = new BodyRecord;
  record->body = world.CreateBody(&def);
  record->object = &object;
  record->rigidbody = rigidbody;
  // Starting from the current stamp and pose keeps the next step from treating the new body as
  // moved from outside.
  record->stamp = object.GetTransform().ChangeStamp();
  record->writtenPosition = def.position;
  record->writtenAngle = def.angle;
  record->index = static_cast<int32_t>(records.size());
  record->body->GetUserData().pointer = reinterpret_cast<uintptr_t>(record);
  records.push_back(record);
  return record;
}

void PhysicsWorld::Impl::DestroyBody(BodyRecord* record) {
  // Destroying the body also destroys its joints, which reaches their hinges through JointGoodbye.
  world.DestroyBody(record->body);
  SwapRemove(records, record->index, &BodyRecord::index);
  delete record;
}

void PhysicsWorld::Impl::WriteTransform(BodyRecord& record) {
  const b2Vec2 position = record.body->GetPosition();
  const float angle = record.body->GetAngle();
  Transform& transform = record.object->GetTransform();
  transform.SetPositionAndRotation(ToVec2(position), angle * RAD2DEG);
  // Clean the cached matrix now, so that any later move above it bumps its stamp again.
  transform.LocalToWorld();
  // Taken after the write, so ReadTransform does not mistake the body's own movement for a change
  // made by the game.
  record.stamp = transform.ChangeStamp();
  record.writtenPosition = position;
  record.writtenAngle = angle;
}

void PhysicsWorld::Impl::ReadTransform(BodyRecord& record) {
  const Transform& transform = record.object->GetTransform();
  if (transform.ChangeStamp() == record.stamp) return;
  const Vec2 position = transform.Position();
  // Keep the body's angle continuous (joint limits and reference angles depend on it).
  const float current = record.body->GetAngle();
  // Picks the turn nearest to the body's angle. With the body at 370 degrees and the transform at
  // 20, the difference of -350 becomes +10 and the body goes to 380, not back by almost a full
  // turn.
  const float angle = current + std::remainder(transform.Rotation() * DEG2RAD - current, TWO_PI);
  record.body->SetTransform(ToB2(position), angle);
  // SetTransform does not wake a body, and a sleeping one would stay put at its new place.
  if (record.body->GetType() != b2_staticBody) record.body->SetAwake(true);
  record.stamp = transform.ChangeStamp();
  record.writtenPosition = ToB2(position);
  record.writtenAngle = angle;
}

void PhysicsWorld::Impl::AddCollider(Collider2D& collider) {
  collider.worldIndex_ = static_cast<int32_t>(colliders.size());
  colliders.push_back(&collider);
  // Triggers are in both lists, each with its own index, so either removal takes constant time.
  if (collider.isTrigger_) {
    collider.triggerIndex_ = static_cast<int32_t>(triggers.size());
    triggers.push_back(&collider);
  }
}

void PhysicsWorld::Impl::RemoveCollider(Collider2D& collider) {
  SwapRemove(colliders, collider.worldIndex_, &Collider2D::worldIndex_);
  SwapRemove(triggers, collider.triggerIndex_, &Collider2D::triggerIndex_);
}

void PhysicsWorld::Impl::QueueAttach(Collider2D& collider) {
  // The flag keeps a collider from being queued twice.
  if (collider.pendingAttach_) return;
  collider.pendingAttach_ = true;
  pendingAttach.push_back(&collider);
}

void PhysicsWorld::Impl::CancelAttach(Collider2D& collider) {
  if (!collider.pendingAttach_) return;
  collider.pendingAttach_ = false;
  // Removes the pointer from the queue, so a later flush cannot reach a collider that has left.
  std::erase(pendingAttach, &collider);
}

void PhysicsWorld::Impl::FlushPendingAttach() {
  while (!pendingAttach.empty()) {
    Collider2D* collider = pendingAttach.back();
    // The entry and its flag are cleared before Attach runs, so a collider queued during it is
    // picked up by this same loop. Colliders that were disabled or attached in the meantime are
    // dropped.
    pendingAttach.pop_back();
    collider->pendingAttach_ = false;
    if (collider->IsActiveAndEnabled() && !collider->attached_) collider->Attach();
  }
}

// Box2D wakes the bodies of a touching contact it drops, so a resting body falls at once.
void PhysicsWorld::Impl::Refilter(Collider2D& collider) {
  for (b2Fixture* fixture : collider.fixtures_) fixture->Refilter();
}

void PhysicsWorld::Impl::RefilterAll() {
  for (Collider2D* collider : colliders) Refilter(*collider);
}

PhysicsWorld& PhysicsWorld::Of(Scene& scene) {
  // The world is created on first use and then shared by the whole scene.
  if (auto* world = scene.GetSystem<PhysicsWorld>()) return *world;
  return scene.AddSystem(std::make_unique<PhysicsWorld>(scene));
}

PhysicsWorld::PhysicsWorld(Scene& scene) : impl_(std::make_unique<Impl>(*this, scene)) {}

PhysicsWorld::~PhysicsWorld() = default;

Vec2 PhysicsWorld::Gravity() const { return ToVec2(impl_->world.GetGravity()); }
void PhysicsWorld::SetGravity(Vec2 gravity) { impl_->world.SetGravity(ToB2(gravity)); }

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  // Refiltering touches all colliders, so an unchanged setting returns early.
  if (layers_.GetIgnoreLayerCollision(a, b) == ignore) return;
  layers_.IgnoreLayerCollision(a, b, ignore);
  impl_->RefilterAll();
}

void PhysicsWorld::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
  // Id 0 means "none yet". The pair key is built from ids, so both colliders need one before it is
  // computed.
  if (a.id_ == 0) a.id_ = impl_->nextColliderId++;
  if (b.id_ == 0) b.id_ = impl_->nextColliderId++;
  std::vector<uint64_t>& ignored = impl_->contacts.IgnoredPairs();
  const uint64_t key = ContactTracker::Key(a, b);
  const bool present = std::find(ignored.begin(), ignored.end(), key) != ignored.end();
  if (present == ignore) return;
  if (ignore) {
    ignored.push_back(key);
  } else {
    std::erase(ignored, key);
  }
  Impl::Refilter(a);
  Impl::Refilter(b);
}

bool PhysicsWorld::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const {
  // A collider without an id has never been part of an ignored pair.
  if (a.id_ == 0 || b.id_ == 0) return false;
  const auto& ignored = impl_->contacts.IgnoredPairs();
  return std::find(ignored.begin(), ignored.end(), ContactTracker::Key(a, b)) != ignored.end();
}

uint64_t PhysicsWorld::StepCount() const { return impl_->stepCount; }
// The ground body is internal and is left out of the count.
int PhysicsWorld::BodyCount() const { return impl_->world.GetBodyCount() - 1; }
int PhysicsWorld::ContactPairCount() const { return impl_->contacts.PairCount(impl_->stepCount); }

void PhysicsWorld::FixedStep(float seconds) {
  Impl& in = *impl_;
  // Counted first, so that trigger detection below and Evaluate in AfterFixedStep use the same
  // step number.
  ++in.stepCount;
  in.FlushPendingAttach();

  // A collider whose object changed layer is filtered again.
  for (Collider2D* collider : in.colliders) {
    const int layer = collider->GetGameObject().Layer();
    if (layer == collider->filteredLayer_) continue;
    collider->filteredLayer_ = layer;
    Impl::Refilter(*collider);
  }

  for (BodyRecord* record : in.records) {
    // Read before BeginMove, so a pending move starts from a body that already has any pose set by
    // the game.
    in.ReadTransform(*record);
    Rigidbody2D* rigidbody = record->rigidbody;
    if (rigidbody && (rigidbody->movePending_ || rigidbody->moveRotationPending_)) rigidbody->BeginMove(seconds);
  }
  // Effectors may register or leave while applying; walk by index.
  for (size_t i = 0; i < in.effectors.size(); ++i) in.effectors[i]->Apply(seconds);

  in.world.Step(seconds, velocityIterations_, positionIterations_);

  for (BodyRecord* record : in.records) {
    if (record->rigidbody && record->rigidbody->moving_) record->rigidbody->EndMove();
    const b2Body& body = *record->body;
    // Static bodies follow their transforms, never the reverse.
    if (body.GetType() == b2_staticBody || !body.IsEnabled()) continue;
    const b2Vec2& position = body.GetPosition();
    // Exact comparison is intended: a resting body keeps identical values and costs no transform
    // write. The stamp check also catches transforms changed since they were read.
    if (position.x != record->writtenPosition.x || position.y != record->writtenPosition.y ||
        body.GetAngle() != record->writtenAngle ||
        record->object->GetTransform().ChangeStamp() != record->stamp) {
      in.WriteTransform(*record);
    }
  }
  // A body under another moving body had its transform moved by the parent's write: write it again.
  for (int pass = 0; pass < MAX_NESTED_WRITE_PASSES; ++pass) {
    bool wrote = false;
    for (BodyRecord* record : in.records) {
      const b2Body& body = *record->body;
      if (body.GetType() == b2_staticBody || !body.IsEnabled()) continue;
      if (record->object->GetTransform().ChangeStamp() == record->stamp) continue;
      in.WriteTransform(*record);
      wrote = true;
    }
    if (!wrote) break;
  }

  in.contacts.DetectUnpairedTriggers(in.world, in.triggers, in.stepCount);
}

// Attaches colliders queued since the last step, so they need not wait for the next one.
void PhysicsWorld::EndFrame() { impl_->FlushPendingAttach(); }

void PhysicsWorld::AfterFixedStep() {
  // Evaluate comes before Deliver, and both run outside Step: Box2D locks its world during a step,
  // so bodies could not be created or destroyed from there.
  impl_->contacts.Evaluate(impl_->stepCount);
  impl_->contacts.Deliver();
}

}  // namespace inkleap
