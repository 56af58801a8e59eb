/*
 * Keeps one ContactPair per touching pair of colliders in slots of pairs_, found by key through
 * index_ and reused through freeSlots_. For a step, the Box2D callbacks change the counts,
 * DetectUnpairedTriggers stamps the overlaps it finds, Evaluate compares that with what was
 * already reported, and Deliver runs the hooks. The last three belong in that order, with the same
 * step number for the first two. Events hold handles rather than pointers because a hook may
 * destroy colliders that later events name.
 */
#include "platform/physics/ContactTracker_internal.h"

#include <algorithm>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorld_internal.h"
#include "platform/physics/Rigidbody2D.h"

namespace inkleap {

namespace {

// Reads back the pointer stored by Collider2D::AppendShapes; null for a fixture that carries none.
Collider2D* ColliderOf(const b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

enum class TriggerHook { Enter, Stay, Exit };

// Sends one side's hook to every running component of `object`, stopping if either collider dies.
template <class Call>
void SendTo(GameObject& object, const Handle<Collider2D>& self, const Handle<Collider2D>& other, Call&& call) {
  // The component list and its size are read again each round, because a hook may add or remove
  // components.
  for (size_t i = 0;; ++i) {
    if (!self || !other) return;
    const auto& components = object.Components();
    if (i >= components.size()) return;
    call(*components[i]);
  }
}

// The collider's object, then the rigid body's object when the body sits on a parent.
template <class Call>
void SendToSide(Collider2D& self, Collider2D& other, Call&& call) {
  const Handle<Collider2D> selfHandle(&self);
  const Handle<Collider2D> otherHandle(&other);
  GameObject& object = self.GetGameObject();
  Rigidbody2D* rigidbody = self.AttachedRigidbody();
  // Looked up before any hook runs, since a hook may detach the collider and clear its rigid body.
  GameObject* bodyObject = rigidbody ? &rigidbody->GetGameObject() : nullptr;
  SendTo(object, selfHandle, otherHandle, call);
  // When the body is on the collider's own object this round is skipped, or its components would
  // get the hook twice.
  if (bodyObject && bodyObject != &object && selfHandle && otherHandle) {
    SendTo(*bodyObject, selfHandle, otherHandle, call);
  }
}

void SendTrigger(TriggerHook hook, Collider2D& self, Collider2D& other) {
  SendToSide(self, other, [&](Component& component) {
    switch (hook) {
      case TriggerHook::Enter: ComponentEvents::TriggerEnter(component, other); break;
      case TriggerHook::Stay: ComponentEvents::TriggerStay(component, other); break;
      case TriggerHook::Exit: ComponentEvents::TriggerExit(component, other); break;
    }
  });
}

// Both handles are tested again before the second direction, as the first one's hooks may have
// destroyed either collider.
void SendTriggerBothWays(TriggerHook hook, const Handle<Collider2D>& a, const Handle<Collider2D>& b) {
  if (Collider2D* ca = a.Get(); ca && b) SendTrigger(hook, *ca, *b.Get());
  if (Collider2D* cb = b.Get(); cb && a) SendTrigger(hook, *cb, *a.Get());
}

}  // namespace

// Independent of argument order: ids 3 and 7 give (3 << 32) | 7 both ways.
uint64_t ContactTracker::Key(const Collider2D& a, const Collider2D& b) {
  const uint64_t lo = std::min(a.id_, b.id_);
  const uint64_t hi = std::max(a.id_, b.id_);
  return (lo << 32) | hi;
}

bool ContactTracker::Allowed(const Collider2D& a, const Collider2D& b) const {
  if (!world_.Layers().Collide(a.GetGameObject().Layer(), b.GetGameObject().Layer())) return false;
  if (!ignored_.empty() && std::find(ignored_.begin(), ignored_.end(), Key(a, b)) != ignored_.end()) return false;
  return true;
}

bool ContactTracker::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
  const Collider2D* a = ColliderOf(fixtureA);
  const Collider2D* b = ColliderOf(fixtureB);
  // Fixtures without a collider are not filtered here.
  return !a || !b || Allowed(*a, *b);
}

// The pointer goes stale when Obtain grows pairs_, so don't keep it across that call.
ContactPair* ContactTracker::Find(const Collider2D& a, const Collider2D& b) {
  const uint32_t slot = index_.Find(Key(a, b));
  return slot == PairMap::NONE ? nullptr : &pairs_[slot];
}

const ContactPair* ContactTracker::Find(const Collider2D& a, const Collider2D& b) const {
  const uint32_t slot = index_.Find(Key(a, b));
  return slot == PairMap::NONE ? nullptr : &pairs_[slot];
}

ContactPair& ContactTracker::Obtain(Collider2D& a, Collider2D& b, bool trigger) {
  // An existing pair keeps its own trigger flag; the argument counts for new pairs.
  if (ContactPair* existing = Find(a, b)) return *existing;
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(pairs_.size());
    pairs_.emplace_back();
  }
  ContactPair& pair = pairs_[slot];
  pair = ContactPair{};
  // Smaller id first, whichever way Box2D ordered the fixtures, so events name the two in a stable
  // order.
  pair.a = a.id_ < b.id_ ? &a : &b;
  pair.b = a.id_ < b.id_ ? &b : &a;
  pair.trigger = trigger;
  pair.live = true;
  index_.Insert(Key(a, b), slot);
  return pair;
}

void ContactTracker::Free(ContactPair& pair) {
  // The key has to be taken before the reset below clears both pointers, and both colliders must
  // still be alive for their ids to be read.
  index_.Erase(Key(*pair.a, *pair.b));
  pair = ContactPair{};
  // The slot is the distance from the start of pairs_. Slots are never erased from the vector, so
  // the indices held for other pairs stay valid.
  freeSlots_.push_back(static_cast<uint32_t>(&pair - pairs_.data()));
}

void ContactTracker::BeginContact(b2Contact* contact) {
  b2Fixture* fixtureA = contact->GetFixtureA();
  b2Fixture* fixtureB = contact->GetFixtureB();
  Collider2D* a = ColliderOf(fixtureA);
  Collider2D* b = ColliderOf(fixtureB);
  if (!a || !b) return;
  const bool trigger = fixtureA->IsSensor() || fixtureB->IsSensor();
  ContactPair& pair = Obtain(*a, *b, trigger);
  // Counts shape contacts, not colliders: a collider resting on another with two shapes counts 2,
  // and the pair is apart when both have ended.
  ++pair.contacts;
  // The first contact of a new collision supplies the data; further ones before the next Evaluate
  // leave it alone.
  if (!trigger && !pair.reported && !pair.began) {
    // The bodies' velocities now are the ones they met with: the solver has not run yet.
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const int count = contact->GetManifold()->pointCount;
    b2Vec2 point(0.0f, 0.0f);
    for (int i = 0; i < count; ++i) point += manifold.points[i];
    // Averages the contact points: (0,0) and (2,0) give (1,0).
    if (count > 0) point *= 1.0f / static_cast<float>(count);
    const b2Vec2 velocityA = fixtureA->GetBody()->GetLinearVelocityFromWorldPoint(point);
    const b2Vec2 velocityB = fixtureB->GetBody()->GetLinearVelocityFromWorldPoint(point);
    // Box2D's normal points from fixture A to fixture B; the pair keeps b -> a.
    const bool aFirst = pair.a == a;
    // Both branches give pair.b's velocity minus pair.a's. If fixture A's collider has id 9 and
    // fixture B's id 4, pair.a is B's collider and the subtraction flips, as does the normal.
    pair.relativeVelocity = aFirst ? ToVec2(velocityB - velocityA) : ToVec2(velocityA - velocityB);
    pair.normal = aFirst ? -ToVec2(manifold.normal) : ToVec2(manifold.normal);
    pair.point = ToVec2(point);
  }
  // Set for triggers too, so an overlap that ends within the step is still noticed.
  pair.began = true;
}

void ContactTracker::EndContact(b2Contact* contact) {
  const Collider2D* a = ColliderOf(contact->GetFixtureA());
  const Collider2D* b = ColliderOf(contact->GetFixtureB());
  if (!a || !b) return;
  // The pair stays at a count of zero until Evaluate frees it, so shapes that part and meet again
  // within a step cause no exit.
  if (ContactPair* pair = Find(*a, *b); pair && pair->contacts > 0) --pair->contacts;
}

// Steps should start at 1: manualStep 0 stands for never seen, and a step of 0 would match it.
void ContactTracker::DetectUnpairedTriggers(b2World& world, std::span<Collider2D* const> triggers, uint64_t step) {
  queryStep_ = step;
  for (size_t i = 0; i < triggers.size(); ++i) {
    Collider2D* trigger = triggers[i];
    const b2Body* body = trigger->CarrierBody();
    // Box2D makes contacts when at least one body is dynamic, so triggers on dynamic bodies are
    // left to it.
    if (!trigger->attached_ || !body || !body->IsEnabled() || body->GetType() == b2_dynamicBody) continue;
    queryTrigger_ = trigger;
    for (b2Fixture* fixture : trigger->fixtures_) {
      queryFixture_ = fixture;
      b2AABB box;
      fixture->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
      // Calls ReportFixture, before returning, for fixtures whose broad-phase boxes overlap this
      // one; the query members carry its inputs.
      world.QueryAABB(this, box);
    }
  }
  queryTrigger_ = nullptr;
  queryFixture_ = nullptr;
}

// Returns true on every path, as false would end the query and lose the remaining fixtures.
bool ContactTracker::ReportFixture(b2Fixture* fixture) {
  Collider2D* other = ColliderOf(fixture);
  Collider2D* trigger = queryTrigger_;
  if (!other || other == trigger) return true;
  const b2Body* body = queryFixture_->GetBody();
  const b2Body* otherBody = fixture->GetBody();
  // Pairs with a dynamic body are Box2D's; a pair of two such triggers is tested from one side.
  if (otherBody == body || otherBody->GetType() == b2_dynamicBody) return true;
  // With triggers 3 and 5, the query from 3 goes on and the one from 5 stops here.
  if (other->isTrigger_ && other->id_ < trigger->id_) return true;
  if (!Allowed(*trigger, *other)) return true;
  // One overlapping shape is enough, so a pair already stamped in this step skips the exact test.
  if (const ContactPair* pair = Find(*trigger, *other); pair && pair->manualStep == queryStep_) return true;
  if (!b2TestOverlap(queryFixture_->GetShape(), 0, fixture->GetShape(), 0, body->GetTransform(),
                     otherBody->GetTransform())) {
    return true;
  }
  // A stamp needs no matching end call: a pair stamped in step 41 and not in 42 reads as apart in
  // 42.
  Obtain(*trigger, *other, true).manualStep = queryStep_;
  return true;
}

// Copies the pair's data, because Evaluate may free the pair right after pushing.
void ContactTracker::Push(EventKind kind, const ContactPair& pair) {
  events_.push_back(Event{kind, Handle<Collider2D>(pair.a), Handle<Collider2D>(pair.b), pair.relativeVelocity,
                          pair.point, pair.normal});
}

void ContactTracker::Evaluate(uint64_t step) {
  // Events of an earlier evaluation that were not delivered are dropped here.
  events_.clear();
  for (size_t i = 0; i < pairs_.size(); ++i) {
    ContactPair& pair = pairs_[i];
    if (!pair.live) continue;
    const EventKind enter = pair.trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter;
    if (Touching(pair, step)) {
      if (!pair.reported) {
        Push(enter, pair);
        pair.reported = true;
      } else if (pair.trigger) {
        // Stays start with the evaluation after the enter; a lasting collision sends nothing more.
        Push(EventKind::TriggerStay, pair);
      }
      pair.began = false;
      continue;
    }
    // Apart now. A contact that began and ended within the step still counts as a meeting.
    if (!pair.reported && pair.began) Push(enter, pair);
    // A trigger touched briefly within one step gets enter and exit together, while a collision
    // gets its enter and no end event.
    if (pair.trigger && (pair.reported || pair.began)) Push(EventKind::TriggerExit, pair);
    // Resets the slot without shrinking pairs_, so the loop can carry on by index.
    Free(pair);
  }
}

void ContactTracker::DeliverOne(const Event& event) {
  Collider2D* a = event.a.Get();
  Collider2D* b = event.b.Get();
  if (!a || !b) return;
  // Only an exit still reaches a collider switched off since the step.
  if (event.kind != EventKind::TriggerExit && (!a->attached_ || !b->attached_)) return;
  switch (event.kind) {
    case EventKind::TriggerEnter: SendTriggerBothWays(TriggerHook::Enter, event.a, event.b); break;
    case EventKind::TriggerStay: SendTriggerBothWays(TriggerHook::Stay, event.a, event.b); break;
    case EventKind::TriggerExit: SendTriggerBothWays(TriggerHook::Exit, event.a, event.b); break;
    case EventKind::CollisionEnter: {
      // Each side is told about the other: the hooks on a's side receive b as the collider they
      // met.
      Collision2D toA{b, a, b->AttachedRigidbody(), a->AttachedRigidbody(), &b->GetGameObject(),
                      event.relativeVelocity, event.point, event.normal};
      SendToSide(*a, *b, [&](Component& component) { ComponentEvents::CollisionEnter(component, toA); });
      // Fetched again because a's hooks may have destroyed or disabled either collider, in which
      // case b's side hears nothing.
      a = event.a.Get();
      b = event.b.Get();
      if (!a || !b || !a->attached_ || !b->attached_) return;
      // The same meeting seen from b: a relative velocity of (0,-5) becomes (0,5) and the normal
      // flips, while the point stays.
      Collision2D toB{a, b, a->AttachedRigidbody(), b->AttachedRigidbody(), &a->GetGameObject(),
                      -event.relativeVelocity, event.point, -event.normal};
      SendToSide(*b, *a, [&](Component& component) { ComponentEvents::CollisionEnter(component, toB); });
      break;
    }
  }
}

void ContactTracker::Deliver() {
  // Callbacks cannot add events (Box2D only reports inside a step), so the list stays put.
  for (size_t i = 0; i < events_.size(); ++i) {
    const Event event = events_[i];
    DeliverOne(event);
  }
  events_.clear();
}

// Collects the exits, frees the pairs, and sends last. Hooks may disable other colliders and so
// re-enter this method, which would change pairs_ in the middle of the loop.
void ContactTracker::RemoveCollider(Collider2D& collider, bool deliver) {
  std::vector<std::pair<Handle<Collider2D>, Handle<Collider2D>>> exits;
  for (ContactPair& pair : pairs_) {
    if (!pair.live || (pair.a != &collider && pair.b != &collider)) continue;
    // A pair whose enter was never queued gets no exit.
    if (deliver && pair.trigger && pair.reported) exits.emplace_back(pair.a, pair.b);
    Free(pair);
  }
  for (const auto& [a, b] : exits) SendTriggerBothWays(TriggerHook::Exit, a, b);
}

bool ContactTracker::IsTouching(const Collider2D& a, const Collider2D& b, uint64_t step) const {
  const ContactPair* pair = Find(a, b);
  return pair && Touching(*pair, step);
}

int ContactTracker::PairCount(uint64_t step) const {
  int count = 0;
  // Freed slots remain in the vector, so live is checked before counting.
  for (const ContactPair& pair : pairs_) count += pair.live && Touching(pair, step) ? 1 : 0;
  return count;
}

}  // namespace inkleap
