// Ray and overlap queries of the physics world.

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorld_internal.h"

namespace inkleap {

namespace {

// GetUserData is not a const member in Box2D, hence the const_cast; the fixture is not modified.
Collider2D* ColliderOf(const b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

// Shared filter of the ray and overlap queries. It reads the object's current layer, so a layer
// change counts here even before the next step refilters the collider's contacts.
bool Accepts(const b2Fixture* fixture, LayerMask mask, bool includeTriggers, const Collider2D* ignore) {
  const Collider2D* collider = ColliderOf(fixture);
  if (!collider || collider == ignore) return false;
  if (!includeTriggers && fixture->IsSensor()) return false;
  return (mask & LayerBit(collider->GetGameObject().Layer())) != 0;
}

// Keeps the nearest accepted hit, clipping the ray to it.
class NearestRay final : public b2RayCastCallback {
 public:
  NearestRay(LayerMask mask, bool triggers, const Collider2D* ignore) : mask_(mask), triggers_(triggers), ignore_(ignore) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    // -1 tells Box2D to skip this fixture and carry on with the ray's length unchanged.
    if (!Accepts(fixture, mask_, triggers_, ignore_)) return -1.0f;
    // The distance stays 0 here because the callback knows just the fraction; Raycast fills it in.
    hit = RaycastHit2D{ColliderOf(fixture), ToVec2(point), ToVec2(normal), 0.0f, fraction};
    found = true;
    // Returning the fraction shortens the ray to this hit, so a later report can't be farther away
    // and may simply overwrite it. Box2D reports fixtures in no particular order.
    return fraction;
  }
  RaycastHit2D hit;
  bool found = false;

 private:
  LayerMask mask_;
  bool triggers_;
  const Collider2D* ignore_;
};

// Collects every accepted collider's nearest hit, keeping the `out.size()` nearest.
class AllRay final : public b2RayCastCallback {
 public:
  AllRay(LayerMask mask, bool triggers, const Collider2D* ignore, std::span<RaycastHit2D> out)
      : mask_(mask), triggers_(triggers), ignore_(ignore), out_(out) {}
  // The first `count` entries of `out_` stay sorted by fraction with one entry per collider. Each
  // path returns 1 or -1, so the ray keeps its full length and farther colliders are still
  // reported.
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    if (!Accepts(fixture, mask_, triggers_, ignore_)) return -1.0f;
    Collider2D* collider = ColliderOf(fixture);
    const RaycastHit2D hit{collider, ToVec2(point), ToVec2(normal), 0.0f, fraction};
    // A collider of several shapes keeps its nearest hit.
    for (size_t i = 0; i < count; ++i) {
      if (out_[i].collider != collider) continue;
      if (fraction < out_[i].fraction) {
        out_[i] = hit;
        // A nearer hit may have to move ahead of other entries.
        Sort();
      }
      return 1.0f;
    }
    if (count < out_.size()) {
      // With room for two, hits at 0.6, 0.3 and 0.5 leave 0.3 and 0.5: the last one replaces 0.6,
      // the farthest entry kept.
      out_[count++] = hit;
    } else if (count > 0 && fraction < out_[count - 1].fraction) {
      out_[count - 1] = hit;
    } else {
      return 1.0f;
    }
    Sort();
    return 1.0f;
  }
  size_t count = 0;

 private:
  void Sort() {
    std::sort(out_.begin(), out_.begin() + static_cast<std::ptrdiff_t>(count),
              [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
  }
  LayerMask mask_;
  bool triggers_;
  const Collider2D* ignore_;
  std::span<RaycastHit2D> out_;
};

// Collects distinct colliders whose shapes pass `test`.
template <class Test>
class OverlapQuery final : public b2QueryCallback {
 public:
  OverlapQuery(LayerMask mask, bool triggers, std::span<Collider2D*> out, Test test)
      : mask_(mask), triggers_(triggers), out_(out), test_(test) {}
  // Box2D calls this for fixtures whose broad-phase box meets the query box. Those boxes are
  // enlarged, so `test_` decides whether the shape itself overlaps. Returning true continues the
  // search.
  bool ReportFixture(b2Fixture* fixture) override {
    if (!Accepts(fixture, mask_, triggers_, nullptr)) return true;
    Collider2D* collider = ColliderOf(fixture);
    // A collider may own several fixtures; once it is listed, its other shapes need no test.
    if (std::find(out_.begin(), out_.begin() + static_cast<std::ptrdiff_t>(count), collider) !=
        out_.begin() + static_cast<std::ptrdiff_t>(count)) {
      return true;
    }
    if (!test_(*fixture)) return true;
    // Needs room for at least one entry, which the callers ensure by returning early on an empty
    // span. The search stops when the span is full, so a short span receives whichever matches
    // came first, not the nearest.
    out_[count++] = collider;
    return count < out_.size();
  }
  size_t count = 0;

 private:
  LayerMask mask_;
  bool triggers_;
  std::span<Collider2D*> out_;
  Test test_;
};

}  // namespace

std::optional<RaycastHit2D> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layerMask,
                                                  bool includeTriggers, const Collider2D* ignore) const {
  const Vec2 unit = direction.Normalized();
  // A ray without direction or length hits nothing. Writing the test as !(distance > 0) also
  // rejects NaN.
  if (unit.LengthSquared() == 0.0f || !(distance > 0.0f)) return std::nullopt;
  NearestRay ray(layerMask, includeTriggers, ignore);
  impl_->world.RayCast(&ray, ToB2(origin), ToB2(origin + unit * distance));
  if (!ray.found) return std::nullopt;
  // A hit at fraction 0.25 of an 8 m ray lies 2 m from the origin.
  ray.hit.distance = ray.hit.fraction * distance;
  return ray.hit;
}

int PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask layerMask,
                             std::span<RaycastHit2D> out, bool includeTriggers, const Collider2D* ignore) const {
  const Vec2 unit = direction.Normalized();
  if (out.empty() || unit.LengthSquared() == 0.0f || !(distance > 0.0f)) return 0;
  AllRay ray(layerMask, includeTriggers, ignore, out);
  impl_->world.RayCast(&ray, ToB2(origin), ToB2(origin + unit * distance));
  // Done after the cast, when the entries are final; scaling by one positive length keeps their
  // order.
  for (size_t i = 0; i < ray.count; ++i) out[i].distance = out[i].fraction * distance;
  return static_cast<int>(ray.count);
}

std::optional<RaycastHit2D> PhysicsWorld::Linecast(Vec2 start, Vec2 end, LayerMask layerMask, bool includeTriggers,
                                                   const Collider2D* ignore) const {
  // From (1, 1) to (4, 5) this casts 5 m, so a hit at fraction 0.4 is 2 m away. Equal end points
  // have no direction and give no hit.
  return Raycast(start, end - start, Distance(start, end), layerMask, includeTriggers, ignore);
}

int PhysicsWorld::OverlapPointAll(Vec2 point, LayerMask layerMask, std::span<Collider2D*> out,
                                  bool includeTriggers) const {
  if (out.empty()) return 0;
  const b2Vec2 p = ToB2(point);
  auto test = [p](const b2Fixture& fixture) { return fixture.TestPoint(p); };
  OverlapQuery<decltype(test)> query(layerMask, includeTriggers, out, test);
  b2AABB box;
  // The broad phase needs a box, so the point gets a margin of Box2D's linear slop; TestPoint then
  // checks the exact point.
  box.lowerBound = p - b2Vec2(b2_linearSlop, b2_linearSlop);
  box.upperBound = p + b2Vec2(b2_linearSlop, b2_linearSlop);
  impl_->world.QueryAABB(&query, box);
  return static_cast<int>(query.count);
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, LayerMask layerMask, bool includeTriggers) const {
  Collider2D* first = nullptr;
  // A one-element span stops the query at the first match; with several overlapping colliders,
  // which one is returned is unspecified.
  return OverlapPointAll(point, layerMask, std::span<Collider2D*>(&first, 1), includeTriggers) > 0 ? first : nullptr;
}

int PhysicsWorld::OverlapCircle(Vec2 center, float radius, LayerMask layerMask, std::span<Collider2D*> out,
                                bool includeTriggers) const {
  if (out.empty() || !(radius > 0.0f)) return 0;
  b2CircleShape circle;
  circle.m_p = ToB2(center);
  circle.m_radius = radius;
  // The circle's centre is already in world space, so it takes the identity transform while each
  // fixture uses its body's.
  const b2Transform identity(b2Vec2(0, 0), b2Rot(0));
  auto test = [&](const b2Fixture& fixture) {
    return b2TestOverlap(&circle, 0, fixture.GetShape(), 0, identity, fixture.GetBody()->GetTransform());
  };
  OverlapQuery<decltype(test)> query(layerMask, includeTriggers, out, test);
  b2AABB box;
  // The box encloses the whole circle; its corners reach beyond it, and the overlap test discards
  // shapes found just there.
  box.lowerBound = circle.m_p - b2Vec2(radius, radius);
  box.upperBound = circle.m_p + b2Vec2(radius, radius);
  impl_->world.QueryAABB(&query, box);
  return static_cast<int>(query.count);
}

Collider2D* PhysicsWorld::OverlapCircleFirst(Vec2 center, float radius, LayerMask layerMask,
                                             bool includeTriggers) const {
  Collider2D* first = nullptr;
  return OverlapCircle(center, radius, layerMask, std::span<Collider2D*>(&first, 1), includeTriggers) > 0 ? first
                                                                                                         : nullptr;
}

}  // namespace inkleap
