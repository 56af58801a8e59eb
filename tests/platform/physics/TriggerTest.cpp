/*
 * Checks the enter, stay and exit hooks of trigger overlaps, on both objects of a pair and for
 * body types that Box2D does not pair by itself. Most tests let a body cross a static zone or
 * overlap one from the start, with a log component on the objects that notes each hook, the other
 * object's name and the step count. The number of entries and their step numbers then show whether
 * an event was lost, repeated or late.
 */
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"

namespace inkleap {
namespace {

using test::BodyBox;
using test::ContactLog;
using test::Frames;
using test::StaticBox;

// Plain pointers to components the scene owns. They are valid only while the scene lives, and
// those of the mover dangle once its object is destroyed.
struct Crossing {
  BoxCollider2D* zone;
  Rigidbody2D* mover;
  ContactLog* zoneLog;
  ContactLog* moverLog;
};

// A static trigger zone at the origin and a body crossing it from the left at 2 m/s.
Crossing MakeCrossing(Scene& scene, BodyType moverType) {
  // No gravity, so a dynamic mover keeps to y = 0 and crosses just as a kinematic one does.
  PhysicsWorld::Of(scene).SetGravity({0, 0});
  BoxCollider2D& zone = StaticBox(scene, {0, 0}, {1, 1}, "zone");
  zone.SetIsTrigger(true);
  auto& zoneLog = zone.GetGameObject().AddComponent<ContactLog>();
  Rigidbody2D& mover = BodyBox(scene, {-2, 0}, {0.5f, 0.5f}, moverType, "mover");
  mover.SetVelocity({2, 0});
  auto& moverLog = mover.GetGameObject().AddComponent<ContactLog>();
  return {&zone, &mover, &zoneLog, &moverLog};
}

// Enter once, a stay in every step after it while overlapping, exit once: whichever body moves
// (Box2D pairs the dynamic one; kinematic against static is tested by the world itself).
TEST(PhysicsTriggers, EnterStayExitOnBothSides) {
  for (BodyType type : {BodyType::Dynamic, BodyType::Kinematic}) {
    Scene scene;
    Crossing c = MakeCrossing(scene, type);
    Frames(scene, 150);  // 2.5 s: through and out
    for (const ContactLog* log : {c.zoneLog, c.moverLog}) {
      // These two counts must stop the test on failure: the calls to front() and back() below need
      // a log that is not empty.
      ASSERT_EQ(log->Count("enter"), 1) << "type " << static_cast<int>(type);
      ASSERT_EQ(log->Count("exit"), 1);
      const auto& e = log->entries;
      EXPECT_EQ(e.front().hook, "enter");
      EXPECT_EQ(e.back().hook, "exit");
      // Overlapping for 1.5 m / (2 m/s) = 0.75 s, about 37 steps.
      EXPECT_NEAR(static_cast<double>(e.size()), 39.0, 2.0);
      // Enter, stays and exit must fall in consecutive steps, so a gap or two entries in one step
      // both fail.
      for (size_t i = 1; i < e.size(); ++i) EXPECT_EQ(e[i].step, e[i - 1].step + 1) << "a stay missing";
    }
    EXPECT_EQ(c.zoneLog->entries.front().other, "mover");
    EXPECT_EQ(c.moverLog->entries.front().other, "zone");
    // A trigger reports overlaps only and must not also produce a collision.
    EXPECT_EQ(c.zoneLog->Count("collision"), 0);
  }
}

TEST(PhysicsTriggers, DisablingOrDestroyingEndsTheOverlap) {
  // Different ways to end an overlap without the mover leaving the zone. Each gets a fresh scene,
  // and each must give the zone exactly one exit.
  enum class End { DisableMover, DisableZone, DestroyMover, DestroyMoverNow, DeactivateMover, SimulatedOff };
  for (End end : {End::DisableMover, End::DisableZone, End::DestroyMover, End::DestroyMoverNow,
                  End::DeactivateMover, End::SimulatedOff}) {
    Scene scene;
    Crossing c = MakeCrossing(scene, BodyType::Dynamic);
    // One second at 2 m/s takes the mover from x = -2 to the zone's centre. The two checks below
    // make sure that any exit seen later comes from the chosen ending and not from the crossing.
    Frames(scene, 60);  // inside now
    ASSERT_EQ(c.zoneLog->Count("enter"), 1);
    ASSERT_EQ(c.zoneLog->Count("exit"), 0);
    Collider2D& moverCollider = *c.mover->GetGameObject().GetComponent<Collider2D>();
    switch (end) {
      case End::DisableMover: moverCollider.SetEnabled(false); break;
      case End::DisableZone: c.zone->SetEnabled(false); break;
      case End::DestroyMover: scene.Destroy(c.mover->GetGameObject()); break;
      case End::DestroyMoverNow: scene.DestroyImmediate(c.mover->GetGameObject()); break;
      case End::DeactivateMover: c.mover->GetGameObject().SetActive(false); break;
      case End::SimulatedOff: c.mover->SetSimulated(false); break;
    }
    // Some endings may report the exit at once and others in the next step; after this step it
    // must be there in either case. From here on only the zone's log is read, as the mover may no
    // longer exist.
    test::Step(scene);
    EXPECT_EQ(c.zoneLog->Count("exit"), 1) << "end " << static_cast<int>(end);
    // Ten frames are about eight fixed steps, enough for a stale pair to show up as a further stay
    // or exit.
    const size_t entries = c.zoneLog->entries.size();
    Frames(scene, 10);
    EXPECT_EQ(c.zoneLog->entries.size(), entries) << "nothing after the exit, end " << static_cast<int>(end);
  }
}

TEST(PhysicsTriggers, ReenabledColliderEntersAgain) {
  Scene scene;
  Crossing c = MakeCrossing(scene, BodyType::Kinematic);
  Frames(scene, 60);
  c.zone->SetEnabled(false);
  EXPECT_EQ(c.moverLog->Count("exit"), 1);  // at once, with the zone still there to name
  c.zone->SetEnabled(true);
  // The mover is still near the zone's centre, so enabling the zone again starts a new overlap:
  // the second enter, after the one from the crossing.
  test::Step(scene);
  EXPECT_EQ(c.moverLog->Count("enter"), 2);
}

// Triggers between bodies Box2D never pairs: a kinematic star over a static zone, two static
// triggers, two kinematic ones.
TEST(PhysicsTriggers, NonDynamicPairsStillFire) {
  struct Case {
    BodyType a;
    BodyType b;
  };
  for (Case k : {Case{BodyType::Kinematic, BodyType::Static}, Case{BodyType::Static, BodyType::Static},
                 Case{BodyType::Kinematic, BodyType::Kinematic}}) {
    Scene scene;
    Rigidbody2D& star = BodyBox(scene, {0, 0}, {1, 1}, k.a, "star");
    // One trigger in the pair is enough for both objects to get the hooks.
    star.GetGameObject().GetComponent<Collider2D>()->SetIsTrigger(true);
    auto& starLog = star.GetGameObject().AddComponent<ContactLog>();
    Rigidbody2D& zone = BodyBox(scene, {0.5f, 0}, {1, 1}, k.b, "zone");
    auto& zoneLog = zone.GetGameObject().AddComponent<ContactLog>();
    // Six frames are 0.1 s, about five steps: one enter and some four stays, so asking for three
    // leaves room for rounding in the frame times.
    Frames(scene, 6);
    EXPECT_EQ(starLog.Count("enter"), 1);
    EXPECT_EQ(zoneLog.Count("enter"), 1);
    EXPECT_GE(starLog.Count("stay"), 3);
    Collider2D& starCollider = *star.GetGameObject().GetComponent<Collider2D>();
    EXPECT_TRUE(starCollider.IsTouching(*zone.GetGameObject().GetComponent<Collider2D>()));
    // The bodies overlap on x from 0 to 0.5 until this move puts the zone at 4.5 to 5.5. The next
    // step has to pick up the changed transform before it can report the exits.
    zone.GetTransform().SetPosition({5, 0});  // moved away by the game
    test::Step(scene);
    EXPECT_EQ(starLog.Count("exit"), 1);
    EXPECT_EQ(zoneLog.Count("exit"), 1);
  }
}

TEST(PhysicsTriggers, EventsReachTheBodyOnAParent) {
  Scene scene;
  PhysicsWorld::Of(scene).SetGravity({0, 0});
  StaticBox(scene, {0, 0}, {1, 1}, "zone").SetIsTrigger(true);
  GameObject& parent = scene.CreateObject("parent");
  parent.GetTransform().SetPosition({-2, 0});
  auto& body = parent.AddComponent<Rigidbody2D>();
  auto& parentLog = parent.AddComponent<ContactLog>();
  GameObject& child = scene.CreateObject("child", &parent);
  // The collider sits on the child and the body on the parent, so a hook is expected once on each:
  // on the collider's own object and on the object of the body it is attached to.
  child.AddComponent<BoxCollider2D>(Vec2{0.5f, 0.5f});
  auto& childLog = child.AddComponent<ContactLog>();
  body.SetVelocity({2, 0});
  Frames(scene, 60);
  EXPECT_EQ(childLog.Count("enter"), 1);
  EXPECT_EQ(parentLog.Count("enter"), 1);
}

}  // namespace
}  // namespace inkleap
