#include <gtest/gtest.h>

#include "PhysicsTestKit.h"

namespace inkleap {
namespace {

using test::BodyBox;

// A 1 x 2 box of density 1: mass 2, inertia m (w² + h²) / 12 about its centre.
constexpr float BOX_MASS = 2.0f;
constexpr float BOX_INERTIA = BOX_MASS * (1.0f + 4.0f) / 12.0f;

TEST(PhysicsMass, AutomaticMassComesFromDensity) {
  Scene scene;
  Rigidbody2D& body = BodyBox(scene, {0, 0}, {1, 2});
  EXPECT_TRUE(body.UseAutoMass());
  EXPECT_NEAR(body.Mass(), BOX_MASS, 1e-3f);
  EXPECT_NEAR(body.Inertia(), BOX_INERTIA, 1e-3f);
  body.GetGameObject().GetComponent<Collider2D>()->SetDensity(3.0f);
  EXPECT_NEAR(body.Mass(), 3 * BOX_MASS, 1e-3f);
}

TEST(PhysicsMass, MassAndCentreSetByHandKeepTheInertiaConsistent) {
  struct Case {
    float mass;
    Vec2 center;
  };
  for (Case c : {Case{8.0f, {0, 0}}, Case{0.5f, {0, 0}}, Case{8.0f, {0.5f, -0.25f}}}) {
    Scene scene;
    Rigidbody2D& body = BodyBox(scene, {0, 0}, {1, 2});
    body.SetMass(c.mass);
    body.SetCenterOfMass(c.center);
    EXPECT_FALSE(body.UseAutoMass());
    EXPECT_FLOAT_EQ(body.Mass(), c.mass);
    EXPECT_NEAR(body.CenterOfMass().x, c.center.x, 1e-5f);
    EXPECT_NEAR(body.CenterOfMass().y, c.center.y, 1e-5f);
    // The shape's inertia scaled by the mass ratio, moved to the new centre.
    const float expected = c.mass * (BOX_INERTIA / BOX_MASS + c.center.LengthSquared());
    EXPECT_NEAR(body.Inertia(), expected, 1e-3f * expected);
    // Survives what makes Box2D recompute mass: a type round trip, a new shape, freezing rotation.
    body.SetType(BodyType::Kinematic);
    body.SetType(BodyType::Dynamic);
    body.GetGameObject().GetComponent<Collider2D>()->Rebuild();
    body.SetFreezeRotation(true);
    body.SetFreezeRotation(false);
    EXPECT_FLOAT_EQ(body.Mass(), c.mass);
    EXPECT_NEAR(body.Inertia(), expected, 1e-3f * expected);
    body.SetUseAutoMass(true);
    body.ResetCenterOfMass();
    EXPECT_NEAR(body.Mass(), BOX_MASS, 1e-3f);
    EXPECT_NEAR(body.Inertia(), BOX_INERTIA, 1e-3f);
  }
}

TEST(PhysicsMass, BodyTurnsAboutTheCentreSetByHand) {
  Scene scene;
  PhysicsWorld::Of(scene).SetGravity({0, 0});
  Rigidbody2D& body = BodyBox(scene, {2, 3}, {1, 2});
  body.SetMass(4.0f);
  body.SetCenterOfMass({0, 0.8f});
  body.SetAngularDrag(0);
  const Vec2 pivot = body.WorldCenterOfMass();
  EXPECT_NEAR(pivot.y, 3.8f, 1e-5f);
  body.SetAngularVelocity(180);
  test::Step(scene, 50);  // one second: half a turn about the centre of mass
  EXPECT_NEAR(body.WorldCenterOfMass().x, pivot.x, 1e-3f);
  EXPECT_NEAR(body.WorldCenterOfMass().y, pivot.y, 1e-3f);
  EXPECT_NEAR(body.Position().y, 4.6f, 0.01f);  // the origin swung over the pivot
  EXPECT_NEAR(std::abs(body.Rotation()), 180.0f, 0.5f);
}

TEST(PhysicsMass, HandSetMassDecidesHowForcesMoveIt) {
  Scene scene;
  PhysicsWorld::Of(scene).SetGravity({0, 0});
  Rigidbody2D& heavy = BodyBox(scene, {0, 0}, {1, 1});
  Rigidbody2D& light = BodyBox(scene, {0, 5}, {1, 1});
  heavy.SetMass(10.0f);
  light.SetMass(1.0f);
  heavy.AddForce({10, 0}, ForceMode::Impulse);
  light.AddForce({10, 0}, ForceMode::Impulse);
  EXPECT_FLOAT_EQ(heavy.Velocity().x, 1.0f);
  EXPECT_FLOAT_EQ(light.Velocity().x, 10.0f);
}

}  // namespace
}  // namespace inkleap
