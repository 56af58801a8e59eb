/*
 * Checks that HingeJoint2D holds two points together while bodies swing, and that it connects and
 * breaks when it should. A hinge needs a Rigidbody2D on its own object. Without a connected body
 * it pins to the world, otherwise to that body. The tests step the scene and compare the pin seen
 * from each side, allowing a small error for the solver.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsTestKit.h"
#include "platform/physics/HingeJoint2D.h"

namespace inkleap {
namespace {

using test::BodyBox;
using test::Step;

TEST(PhysicsHinges, PendulumOnTheWorldKeepsItsPin) {
  Scene scene;
  Rigidbody2D& bob = BodyBox(scene, {2, 0}, {0.2f, 0.2f});
  auto& hinge = bob.GetGameObject().AddComponent<HingeJoint2D>();
  // Anchors are in the body's own space: the bob at (2, 0) plus (-2, 0) gives the origin.
  hinge.SetAnchor({-2, 0});  // the world origin
  EXPECT_TRUE(hinge.IsConnected());
  EXPECT_EQ(hinge.ConnectedAnchor(), (Vec2{0, 0}));
  float lowest = 0.0f;
  for (int i = 0; i < 150; ++i) {
    Step(scene);
    EXPECT_NEAR(bob.Position().Length(), 2.0f, 0.02f) << "step " << i;
    lowest = std::min(lowest, bob.Position().y);
  }
  // The bob starts level with the pin, so reaching y -2 shows it really swung and did not just
  // stay in place.
  EXPECT_NEAR(lowest, -2.0f, 0.05f);  // swung through the bottom
  EXPECT_NEAR(bob.GetTransform().TransformPoint(hinge.Anchor()).Length(), 0.0f, 0.02f);
}

TEST(PhysicsHinges, HingeAddedBeforeItsBodyStillPins) {
  Scene scene;
  GameObject& bob = scene.CreateObject("bob");
  bob.GetTransform().SetPosition({1, 0});
  auto& hinge = bob.AddComponent<HingeJoint2D>();
  hinge.SetAnchor({-1, 0});
  // With no body on the object there is nothing to pin yet. Adding the Rigidbody2D below is enough
  // to connect the hinge, with no further call on it.
  EXPECT_FALSE(hinge.IsConnected());
  auto& body = bob.AddComponent<Rigidbody2D>();
  bob.AddComponent<CircleCollider2D>(0.1f);
  EXPECT_TRUE(hinge.IsConnected());
  Step(scene, 30);
  EXPECT_NEAR(body.Position().Length(), 1.0f, 0.02f);
}

TEST(PhysicsHinges, TwoBodiesStayPinnedAndLimitsHold) {
  Scene scene;
  Rigidbody2D& arm = BodyBox(scene, {1, 0}, {2, 0.2f}, BodyType::Dynamic, "arm");
  auto& shoulder = arm.GetGameObject().AddComponent<HingeJoint2D>();
  // The arm covers x 0 to 2, so this pins its left end to the world origin.
  shoulder.SetAnchor({-1, 0});
  Rigidbody2D& forearm = BodyBox(scene, {3, 0}, {2, 0.2f}, BodyType::Dynamic, "forearm");
  auto& elbow = forearm.GetGameObject().AddComponent<HingeJoint2D>();
  elbow.SetUseLimits(true);
  // The limits are passed in the wrong order on purpose; the hinge sorts them, so the lower one
  // reads -30.
  elbow.SetLimits(30, -30);
  EXPECT_EQ(elbow.LowerAngle(), -30.0f);
  elbow.SetAnchor({-1, 0});
  elbow.SetConnectedBody(&arm);
  // The forearm's pin is at world (3, 0) + (-1, 0) = (2, 0), which is (1, 0) seen from the arm
  // centred at (1, 0).
  EXPECT_NEAR(elbow.ConnectedAnchor().x, 1.0f, 1e-5f);  // configured from where the pin is
  float widest = 0.0f;
  for (int i = 0; i < 200; ++i) {
    Step(scene);
    const Vec2 onForearm = forearm.GetTransform().TransformPoint(elbow.Anchor());
    const Vec2 onArm = arm.GetTransform().TransformPoint(elbow.ConnectedAnchor());
    EXPECT_NEAR(Distance(onForearm, onArm), 0.0f, 0.02f) << "step " << i;
    widest = std::max(widest, std::abs(elbow.JointAngle()));
  }
  // The elbow must bend well towards its limit, or the upper check would prove nothing. That one
  // allows 1.5 degrees over the limit of 30.
  EXPECT_GT(widest, 20.0f);
  EXPECT_LT(widest, 31.5f);
}

TEST(PhysicsHinges, DestroyingABodyBreaksTheJointCleanly) {
  for (bool destroyConnected : {true, false}) {
    Scene scene;
    Rigidbody2D& anchor = BodyBox(scene, {0, 0}, {0.5f, 0.5f}, BodyType::Static, "anchor");
    Rigidbody2D& bob = BodyBox(scene, {0, -1}, {0.2f, 0.2f}, BodyType::Dynamic, "bob");
    auto& hinge = scene.CreateObject("holder").AddComponent<HingeJoint2D>();  // no body: does nothing
    EXPECT_FALSE(hinge.IsConnected());
    auto& rope = bob.GetGameObject().AddComponent<HingeJoint2D>();
    // The bob at (0, -1) is pinned at the origin, the centre of the static anchor, so it hangs at
    // rest straight below it.
    rope.SetAnchor({0, 1});
    rope.SetConnectedBody(&anchor);
    Step(scene, 10);
    ASSERT_TRUE(rope.IsConnected());
    if (destroyConnected) {
      scene.Destroy(anchor.GetGameObject());
      Step(scene);
      EXPECT_FALSE(rope.IsConnected());
      EXPECT_TRUE(rope.IsBroken());
      EXPECT_EQ(rope.ConnectedBody(), nullptr);
      // The bob had been hanging still, so a drop from this height can only mean that the joint no
      // longer holds it.
      const float y = bob.Position().y;
      Step(scene, 20);
      EXPECT_LT(bob.Position().y, y - 0.5f);  // falls free
    } else {
      scene.Destroy(bob.GetGameObject());
      Step(scene, 5);
      // Only the static anchor is left. The holder never had a body, so it does not count.
      EXPECT_EQ(PhysicsWorld::Of(scene).BodyCount(), 1);
    }
  }
}

}  // namespace
}  // namespace inkleap
