#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestKit.h"

namespace inkleap {
namespace {

using test::BodyBox;
using test::BodyCircle;
using test::ContactLog;
using test::Frames;
using test::StaticBox;

TEST(PhysicsCollisions, DropFromHeightHitsAtSqrtTwoGH) {
  for (float height : {0.5f, 2.0f, 5.0f}) {
    Scene scene;
    BoxCollider2D& ground = StaticBox(scene, {0, -0.5f}, {20, 1});
    auto& groundLog = ground.GetGameObject().AddComponent<ContactLog>();
    Rigidbody2D& ball = BodyCircle(scene, {0.3f, 0.25f + height}, 0.25f);
    auto& ballLog = ball.GetGameObject().AddComponent<ContactLog>();
    Frames(scene, 180);
    ASSERT_EQ(ballLog.collisions.size(), 1u) << "height " << height;
    ASSERT_EQ(groundLog.collisions.size(), 1u);
    const float expected = std::sqrt(2.0f * 9.81f * height);
    const Collision2D& hit = ballLog.collisions[0];
    // Within one step's worth of gravity: the contact begins at the first step the gap closes.
    EXPECT_NEAR(hit.relativeVelocity.y, expected, 9.81f * Time::FIXED_DELTA_TIME) << "height " << height;
    EXPECT_NEAR(hit.relativeVelocity.x, 0.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);  // from the ground into the ball
    EXPECT_NEAR(hit.point.x, 0.3f, 1e-3f);
    EXPECT_NEAR(hit.point.y, 0.0f, 0.05f);
    EXPECT_EQ(hit.collider, &ground);
    EXPECT_EQ(hit.otherCollider, ball.GetGameObject().GetComponent<Collider2D>());
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.otherRigidbody, &ball);
    EXPECT_EQ(hit.gameObject, &ground.GetGameObject());
    const Collision2D& seenByGround = groundLog.collisions[0];
    EXPECT_FLOAT_EQ(seenByGround.relativeVelocity.y, -hit.relativeVelocity.y);
    EXPECT_FLOAT_EQ(seenByGround.normal.y, -1.0f);
    EXPECT_EQ(seenByGround.rigidbody, &ball);
  }
}

// Without gravity the impact speed is exactly the launch speed: it is read before the solver
// stops the body (an explosive crate goes off above 2.24 m/s, not below).
TEST(PhysicsCollisions, RelativeVelocityIsReadBeforeTheSolver) {
  for (float speed : {1.0f, 2.2f, 2.3f, 6.0f}) {
    Scene scene;
    PhysicsWorld::Of(scene).SetGravity({0, 0});
    StaticBox(scene, {3, 0}, {1, 4}, "crate");
    Rigidbody2D& box = BodyBox(scene, {0, 0}, {0.5f, 0.5f});
    box.SetVelocity({speed, 0});
    auto& log = box.GetGameObject().AddComponent<ContactLog>();
    Frames(scene, 200);
    ASSERT_EQ(log.collisions.size(), 1u) << "speed " << speed;
    EXPECT_NEAR(log.collisions[0].relativeVelocity.x, -speed, 1e-4f);
    EXPECT_LT(std::abs(box.Velocity().x), speed);  // and the solver did stop it afterwards
  }
}

TEST(PhysicsCollisions, RestingContactEntersOnce) {
  Scene scene;
  StaticBox(scene, {0, -0.5f}, {20, 1});
  Rigidbody2D& box = BodyBox(scene, {0, 0.6f}, {1, 1});
  auto& log = box.GetGameObject().AddComponent<ContactLog>();
  Frames(scene, 200);
  EXPECT_EQ(log.Count("collision"), 1);
  EXPECT_EQ(log.Count("stay"), 0);
}

// Dynamic -> kinematic -> static keeps the body and its shapes; it stops, and what lands on it
// rests on it and collides once.
TEST(PhysicsCollisions, BodyTypeSwitchesKeepContactsSane) {
  Scene scene;
  StaticBox(scene, {0, -0.5f}, {20, 1});
  Rigidbody2D& lower = BodyBox(scene, {0, 4}, {1, 1}, BodyType::Dynamic, "lower");
  Collider2D& lowerCollider = *lower.GetGameObject().GetComponent<Collider2D>();
  Frames(scene, 20);
  const Vec2 fallingVelocity = lower.Velocity();
  ASSERT_LT(fallingVelocity.y, -1.0f);

  lower.SetType(BodyType::Kinematic);
  Frames(scene, 10);
  EXPECT_FLOAT_EQ(lower.Velocity().y, fallingVelocity.y);  // no gravity on a kinematic body
  lower.SetType(BodyType::Static);
  const Vec2 held = lower.Position();
  EXPECT_EQ(lower.Velocity(), Vec2{});
  EXPECT_EQ(lowerCollider.ShapeCount(), 1);
  EXPECT_EQ(lowerCollider.AttachedRigidbody(), &lower);

  Rigidbody2D& upper = BodyBox(scene, {0, held.y + 3}, {1, 1}, BodyType::Dynamic, "upper");
  auto& upperLog = upper.GetGameObject().AddComponent<ContactLog>();
  Frames(scene, 180);
  EXPECT_EQ(lower.Position(), held);
  EXPECT_NEAR(upper.Position().y, held.y + 1.0f, 0.02f);
  EXPECT_EQ(upperLog.Count("collision"), 1);
  EXPECT_TRUE(lowerCollider.IsTouching(*upper.GetGameObject().GetComponent<Collider2D>()));

  lower.SetType(BodyType::Kinematic);  // the resting pair stays one contact: no second enter
  test::Step(scene, 5);
  EXPECT_EQ(upperLog.Count("collision"), 1);
  lower.SetType(BodyType::Dynamic);
  Frames(scene, 180);
  EXPECT_NEAR(lower.Position().y, 0.5f, 0.02f);  // fell to the ground again
  EXPECT_EQ(upperLog.Count("collision"), 1);
}

}  // namespace
}  // namespace inkleap
