/*
 * Checks that a PointEffector2D on a trigger collider pushes or pulls the bodies that overlap it.
 * Each test puts a ball inside the trigger, steps the world and judges the force by where the ball
 * ends up. They cover the sign of the force, the force mode, the layer mask, drag, switching the
 * effector off and a trigger whose shape changes every step.
 */
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PointEffector2D.h"

namespace inkleap {
namespace {

TEST(PhysicsPointEffector, PushesAwayPullsInAndRespectsItsMask) {
  struct Case {
    float magnitude;
    EffectorForceMode mode;
    LayerMask mask;
    // Zero means the ball must not move at all.
    int direction;  // sign of the ball's x motion
  };
  const Case cases[] = {
      {10.0f, EffectorForceMode::Constant, ALL_LAYERS, +1},
      {-10.0f, EffectorForceMode::Constant, ALL_LAYERS, -1},
      {10.0f, EffectorForceMode::InverseSquared, ALL_LAYERS, +1},
      {10.0f, EffectorForceMode::Constant, LayerBit(3), 0},
  };
  for (const Case& c : cases) {
    Scene scene;
    PhysicsWorld::Of(scene).SetGravity({0, 0});
    GameObject& fan = scene.CreateObject("fan");
    fan.AddComponent<CircleCollider2D>(3.0f).SetIsTrigger(true);
    auto& effector = fan.AddComponent<PointEffector2D>();
    effector.SetForceMagnitude(c.magnitude);
    effector.SetForceMode(c.mode);
    effector.SetColliderMask(c.mask);
    // The effector sits at the origin and the ball to its right, inside the radius of 3. A push
    // therefore moves it towards positive x and a pull towards negative x.
    Rigidbody2D& ball = test::BodyCircle(scene, {1.5f, 0}, 0.2f);
    test::Step(scene, 10);
    const float dx = ball.Position().x - 1.5f;
    if (c.direction == 0) {
      EXPECT_FLOAT_EQ(dx, 0.0f);
    } else {
      // Multiplying by the direction makes movement the right way positive, so one check serves
      // both push and pull.
      EXPECT_GT(dx * static_cast<float>(c.direction), 0.01f) << "magnitude " << c.magnitude;
      // The force acts along the line between the centres, which here is the x axis, so y must not
      // change.
      EXPECT_NEAR(ball.Position().y, 0.0f, 1e-5f);
    }
  }
}

TEST(PhysicsPointEffector, StopsActingWhenDisabledAndOutside) {
  Scene scene;
  PhysicsWorld::Of(scene).SetGravity({0, 0});
  GameObject& blast = scene.CreateObject("blast");
  blast.AddComponent<CircleCollider2D>(2.0f).SetIsTrigger(true);
  auto& effector = blast.AddComponent<PointEffector2D>();
  effector.SetForceMagnitude(50.0f);
  effector.SetDrag(1.0f);
  Rigidbody2D& ball = test::BodyCircle(scene, {1, 0}, 0.2f);
  test::Step(scene, 40);
  // The circle's radius of 2 plus the ball's 0.2: past this point the two no longer overlap.
  EXPECT_GT(ball.Position().x, 2.2f);  // pushed out of the circle
  const float leaving = ball.Velocity().x;
  test::Step(scene, 10);
  EXPECT_FLOAT_EQ(ball.Velocity().x, leaving);  // outside: no push, no drag
  effector.SetEnabled(false);
  // The ball goes back inside the circle with its speed cleared, so only the effector could move
  // it now.
  ball.GetTransform().SetPosition({1, 0});
  ball.SetVelocity({});
  test::Step(scene, 10);
  EXPECT_FLOAT_EQ(ball.Position().x, 1.0f);
}

// A trigger reshaped before every step (a column that follows what it blows at) has no contacts
// from the step before; it must push what it overlaps all the same.
TEST(PhysicsPointEffector, ReshapedEveryStepStillPushes) {
  Scene scene;
  PhysicsWorld::Of(scene).SetGravity({0, -9.81f});
  GameObject& fan = scene.CreateObject("fan");
  BoxCollider2D& column = fan.AddComponent<BoxCollider2D>(Vec2{0.5f, 4.0f});
  column.SetIsTrigger(true);
  column.SetOffset({0, 2.0f});
  auto& effector = fan.AddComponent<PointEffector2D>();
  effector.SetForceMagnitude(10.0f);
  Rigidbody2D& ball = test::BodyCircle(scene, {0, 3.0f}, 0.2f);
  for (int step = 0; step < 60; ++step) {
    // The width switches between 0.52 and 0.5, starting with 0.52 on a column built at 0.5, so
    // every step, even the first, sees a real change of shape.
    column.SetSize({step % 2 ? 0.5f : 0.52f, 4.0f});
    test::Step(scene, 1);
  }
  // The ball starts at 3.0 with gravity pulling it down, so it can end higher only if the push
  // kept working.
  EXPECT_GT(ball.Position().y, 3.0f);
}

}  // namespace
}  // namespace inkleap
