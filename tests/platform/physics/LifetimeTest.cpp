/*
 * Checks that physics state follows objects and components as they are deactivated, added in
 * different orders, destroyed one by one or dropped with their scene. The tests build a scene,
 * advance it by whole fixed steps, change its structure and then look at the result through
 * raycasts, the attached body of a collider and the world's body count. The count matters because
 * a collider without a body gets a static one of its own, which must go once a real body takes
 * over.
 */
#include <gtest/gtest.h>

#include <memory>

#include "PhysicsTestKit.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/PointEffector2D.h"
#include "platform/physics/StrokeCollider2D.h"

namespace inkleap {
namespace {

using test::BodyBox;
using test::Step;

TEST(PhysicsLifetime, DeactivatedObjectLeavesTheWorldAndComesBack) {
  Scene scene;
  PhysicsWorld& world = PhysicsWorld::Of(scene);
  Rigidbody2D& box = BodyBox(scene, {0, 10}, {1, 1});
  Step(scene, 10);
  const Vec2 velocity = box.Velocity();
  box.GetGameObject().SetActive(false);
  // Read after deactivation, so the comparison below covers the ten steps the box sits out. The
  // ray at this height would cross the box at x = -0.5 if it were still in the world.
  const Vec2 held = box.Position();
  Step(scene, 10);
  EXPECT_EQ(box.Position(), held);
  EXPECT_FALSE(world.Raycast({-5, held.y}, {1, 0}, 10.0f));
  box.GetGameObject().SetActive(true);
  EXPECT_TRUE(world.Raycast({-5, held.y}, {1, 0}, 10.0f));
  Step(scene);
  // One more step of gravity on top of the old velocity gives a lower value. Had the velocity
  // restarted from zero, a single step could not get below what ten steps had built up.
  EXPECT_LT(box.Velocity().y, velocity.y);  // falling on from where it was
}

TEST(PhysicsLifetime, CollidersOutliveTheirBody) {
  Scene scene;
  PhysicsWorld& world = PhysicsWorld::Of(scene);
  GameObject& parent = scene.CreateObject("parent");
  auto& body = parent.AddComponent<Rigidbody2D>(BodyType::Kinematic);
  GameObject& child = scene.CreateObject("child", &parent);
  child.GetTransform().SetLocalPosition({3, 0});
  auto& box = child.AddComponent<BoxCollider2D>();
  EXPECT_EQ(box.AttachedRigidbody(), &body);
  scene.Destroy(body);
  Step(scene);
  Step(scene);
  EXPECT_EQ(box.AttachedRigidbody(), nullptr);  // now on a static body of its own
  const auto hit = world.Raycast({0, 0}, {1, 0}, 10.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &box);
  // A body added later takes the collider back.
  auto& again = parent.AddComponent<Rigidbody2D>();
  EXPECT_EQ(box.AttachedRigidbody(), &again);
  // One body in all: the static one that held the collider in the meantime is gone.
  EXPECT_EQ(world.BodyCount(), 1);
}

TEST(PhysicsLifetime, ComponentOrderDoesNotMatter) {
  Scene scene;
  GameObject& object = scene.CreateObject("late body");
  object.GetTransform().SetPosition({0, 5});
  auto& box = object.AddComponent<BoxCollider2D>();
  // The collider already exists without a body here, so adding one must move it over and leave no
  // second body behind.
  auto& body = object.AddComponent<Rigidbody2D>();
  EXPECT_EQ(box.AttachedRigidbody(), &body);
  EXPECT_EQ(PhysicsWorld::Of(scene).BodyCount(), 1);
  Step(scene, 10);
  EXPECT_LT(body.Position().y, 5.0f);
}

TEST(PhysicsLifetime, SettingsBeforeActivationApply) {
  Scene scene;
  GameObject& object = scene.CreateObject("inactive");
  object.SetActive(false);
  auto& body = object.AddComponent<Rigidbody2D>();
  object.AddComponent<CircleCollider2D>(0.5f);
  body.SetGravityScale(0);
  body.SetVelocity({1, 0});
  // An inactive object has no body in the world, so the settings above must be kept by the
  // component until activation.
  EXPECT_EQ(PhysicsWorld::Of(scene).BodyCount(), 0);
  object.SetActive(true);
  Step(scene, 50);
  // 50 steps of 0.02 s at 1 m/s make one metre.
  EXPECT_NEAR(body.Position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(body.Position().y, 0.0f, 1e-6f);
}

// Joints across roots, effectors, triggers with overlaps, children with bodies: the scene goes
// down in whatever order its roots fall, from inside the loop or at the end.
TEST(PhysicsLifetime, TeardownInAnyOrderIsSafe) {
  // Order 0 destroys nothing by hand and leaves it all to the scene's destructor; it passes by
  // reaching the end.
  for (int order = 0; order < 3; ++order) {
    auto scene = std::make_unique<Scene>();
    test::StaticBox(*scene, {0, -0.5f}, {20, 1});
    Rigidbody2D* previous = nullptr;
    for (int i = 0; i < 6; ++i) {
      Rigidbody2D& link = BodyBox(*scene, {static_cast<float>(i) * 0.5f, 3}, {0.4f, 0.1f});
      auto& hinge = link.GetGameObject().AddComponent<HingeJoint2D>();
      // Links stand 0.5 apart, so this anchor lies midway to the previous one: link 1 at x = 0.5
      // hinges at 0.25. The first link has no predecessor and gets a null connected body.
      hinge.SetAnchor({-0.25f, 0});
      hinge.SetConnectedBody(previous);
      previous = &link;
      GameObject& tip = scene->CreateObject("tip", &link.GetGameObject());
      tip.AddComponent<Rigidbody2D>().SetGravityScale(0);
      tip.AddComponent<CircleCollider2D>(0.1f).SetIsTrigger(true);
    }
    GameObject& fan = scene->CreateObject("fan");
    fan.AddComponent<CircleCollider2D>(3.0f).SetIsTrigger(true);
    fan.AddComponent<PointEffector2D>().SetForceMagnitude(5);
    GameObject& stroke = scene->CreateObject("stroke");
    stroke.AddComponent<Rigidbody2D>();
    stroke.AddComponent<StrokeCollider2D>(std::vector<Vec2>{{-2, 6}, {0, 6.5f}, {2, 6}}, 0.15f);
    Step(*scene, 30);
    if (order == 1) {
      for (GameObject* root : scene->Roots()) scene->Destroy(*root);
      Step(*scene);
      EXPECT_EQ(PhysicsWorld::Of(*scene).BodyCount(), 0);
    } else if (order == 2) {
      // Roots go last to first, with no step in between, so bodies and contact pairs must be gone
      // as soon as the calls return.
      auto roots = scene->Roots();
      for (auto it = roots.rbegin(); it != roots.rend(); ++it) scene->DestroyImmediate(**it);
      EXPECT_EQ(PhysicsWorld::Of(*scene).BodyCount(), 0);
      EXPECT_EQ(PhysicsWorld::Of(*scene).ContactPairCount(), 0);
    }
    scene.reset();
  }
}

}  // namespace
}  // namespace inkleap
