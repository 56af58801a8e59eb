#pragma once
// Contact bookkeeping between colliders. Box2D's callbacks only count touching shape contacts per
// collider pair (and note how a collision began); the tracker also tests trigger overlaps Box2D
// never pairs (no dynamic body on either side). After each step it turns the pairs' changes into
// trigger enter/stay/exit and collision enter events and delivers them; a collider that goes away
// ends its overlaps at once.

#include <box2d/box2d.h>

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/physics/PairMap_internal.h"
#include "platform/physics/PhysicsTypes.h"

namespace inkleap {

class Collider2D;
class PhysicsWorld;

// Two colliders in contact; `a` has the smaller id.
struct ContactPair {
  Collider2D* a = nullptr;
  Collider2D* b = nullptr;
  int32_t contacts = 0;     // touching Box2D contacts between their shapes
  uint64_t manualStep = 0;  // step in which the tracker's own overlap test last saw them overlap
  bool trigger = false;
  bool live = false;
  bool reported = false;  // enter delivered, exit not yet
  bool began = false;     // a Box2D contact began since the last evaluation
  // As seen by `a`: velocity of b minus a's at the contact point, and the normal from b into a.
  Vec2 relativeVelocity;
  Vec2 point;
  Vec2 normal;
};

class ContactTracker final : public b2ContactListener, public b2ContactFilter, public b2QueryCallback {
 public:
  explicit ContactTracker(PhysicsWorld& world) : world_(world) {}

  bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  bool ReportFixture(b2Fixture* fixture) override;

  // The layer matrix and the ignored pairs allow these two to meet.
  bool Allowed(const Collider2D& a, const Collider2D& b) const;
  // Overlap tests for triggers on kinematic or static bodies against other such bodies.
  void DetectUnpairedTriggers(b2World& world, std::span<Collider2D* const> triggers, uint64_t step);
  // Turns the pairs' changes since the last evaluation into events.
  void Evaluate(uint64_t step);
  // Delivers the events of the last evaluation.
  void Deliver();
  // Forgets every pair of `collider` (its shapes are gone) and delivers the trigger exits now.
  void RemoveCollider(Collider2D& collider, bool deliver);

  bool IsTouching(const Collider2D& a, const Collider2D& b, uint64_t step) const;
  // Calls fn(other) for every collider touching `collider`; fn returns false to stop.
  template <class Fn>
  void ForEachTouching(const Collider2D& collider, uint64_t step, Fn&& fn) const {
    for (const ContactPair& p : pairs_) {
      if (!p.live || !Touching(p, step)) continue;
      if (p.a == &collider) {
        if (!fn(*p.b)) return;
      } else if (p.b == &collider) {
        if (!fn(*p.a)) return;
      }
    }
  }
  int PairCount(uint64_t step) const;

  // Ignored collider pairs (by key of their ids).
  std::vector<uint64_t>& IgnoredPairs() { return ignored_; }
  const std::vector<uint64_t>& IgnoredPairs() const { return ignored_; }
  static uint64_t Key(const Collider2D& a, const Collider2D& b);

 private:
  enum class EventKind : uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
  struct Event {
    EventKind kind;
    Handle<Collider2D> a;
    Handle<Collider2D> b;
    Vec2 relativeVelocity;
    Vec2 point;
    Vec2 normal;
  };

  static bool Touching(const ContactPair& p, uint64_t step) { return p.contacts > 0 || p.manualStep == step; }
  ContactPair* Find(const Collider2D& a, const Collider2D& b);
  const ContactPair* Find(const Collider2D& a, const Collider2D& b) const;
  ContactPair& Obtain(Collider2D& a, Collider2D& b, bool trigger);
  void Free(ContactPair& pair);
  void Push(EventKind kind, const ContactPair& pair);
  static void DeliverOne(const Event& event);

  PhysicsWorld& world_;
  std::vector<ContactPair> pairs_;
  std::vector<uint32_t> freeSlots_;
  PairMap index_;
  std::vector<Event> events_;
  std::vector<uint64_t> ignored_;

  // State of the running overlap query.
  Collider2D* queryTrigger_ = nullptr;
  b2Fixture* queryFixture_ = nullptr;
  uint64_t queryStep_ = 0;
};

}  // namespace inkleap
