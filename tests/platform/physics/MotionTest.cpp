#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "PhysicsTestKit.h"
#include "platform/physics/StrokeCollider2D.h"

namespace inkleap {
namespace {

using test::BodyBox;
using test::BodyCircle;
using test::Frames;
using test::StaticBox;

// Box2D integrates velocity first: after n steps of dt a body dropped from rest fell g dt² n(n+1)/2.
float FallDistance(float g, int steps) {
  const float dt = Time::FIXED_DELTA_TIME;
  return g * dt * dt * static_cast<float>(steps) * static_cast<float>(steps + 1) * 0.5f;
}

TEST(PhysicsMotion, GravityScaleSetsTheFall) {
  const float scales[] = {1.0f, 0.0f, 2.0f, -1.0f};
  for (float scale : scales) {
    Scene scene;
    Rigidbody2D& box = BodyBox(scene, {0, 100}, {1, 1});
    box.SetGravityScale(scale);
    Frames(scene, 60);
    const int steps = static_cast<int>(PhysicsWorld::Of(scene).StepCount());
    ASSERT_EQ(steps, 50);
    const float fallen = 100.0f - box.GetTransform().Position().y;
    EXPECT_NEAR(fallen, FallDistance(9.81f * scale, steps), 1e-3f) << "scale " << scale;
    // About half g t² after one second, as a sanity check of the units.
    EXPECT_NEAR(fallen, 0.5f * 9.81f * scale, 0.11f * std::abs(scale) + 1e-4f) << "scale " << scale;
  }
}

TEST(PhysicsMotion, BoxComesToRestOnTheGround) {
  Scene scene;
  StaticBox(scene, {0, -0.5f}, {20, 1});
  Rigidbody2D& box = BodyBox(scene, {0, 3}, {1, 1});
  Frames(scene, 240);
  EXPECT_NEAR(box.Position().y, 0.5f, 0.02f);
  EXPECT_NEAR(box.Velocity().y, 0.0f, 1e-3f);
}

// Pushes its body with a constant force in every fixed step.
struct Thruster : Component {
  Vec2 force{3, 1};
  void FixedUpdate() override { GetGameObject().GetComponent<Rigidbody2D>()->AddForce(force); }
};

TEST(PhysicsMotion, PerStepForceIgnoresTheFrameRate) {
  struct Run {
    double frameSeconds;
    int frames;
  };
  Vec2 results[3];
  const Run runs[] = {{1.0 / 30.0, 60}, {1.0 / 60.0, 120}, {1.0 / 120.0, 240}};
  for (int i = 0; i < 3; ++i) {
    Scene scene;
    PhysicsWorld::Of(scene).SetGravity({0, 0});
    Rigidbody2D& body = BodyCircle(scene, {0, 0}, 0.5f);
    body.GetGameObject().AddComponent<Thruster>();
    Frames(scene, runs[i].frames, runs[i].frameSeconds);
    EXPECT_EQ(PhysicsWorld::Of(scene).StepCount(), 100u);
    results[i] = body.Position();
  }
  EXPECT_GT(results[0].x, 1.0f);
  for (int i = 1; i < 3; ++i) {
    EXPECT_FLOAT_EQ(results[i].x, results[0].x);
    EXPECT_FLOAT_EQ(results[i].y, results[0].y);
  }
}

TEST(PhysicsMotion, ForceAddedBetweenStepsActsInTheNextStepOnly) {
  Scene scene;
  PhysicsWorld::Of(scene).SetGravity({0, 0});
  Rigidbody2D& body = BodyCircle(scene, {0, 0}, 0.5f);
  body.SetMass(2.0f);
  body.AddForce({10, 0});
  scene.Tick(Time::FIXED_DELTA_TIME);
  const float afterOne = body.Velocity().x;
  EXPECT_NEAR(afterOne, 10.0f / 2.0f * Time::FIXED_DELTA_TIME, 1e-5f);
  Frames(scene, 5, Time::FIXED_DELTA_TIME);
  EXPECT_FLOAT_EQ(body.Velocity().x, afterOne);
  body.AddForce({0, 4}, ForceMode::Impulse);
  EXPECT_FLOAT_EQ(body.Velocity().y, 2.0f);  // an impulse acts at once
}

TEST(PhysicsMotion, MovedTransformTeleportsTheBody) {
  Scene scene;
  StaticBox(scene, {0, -0.5f}, {20, 1});
  Rigidbody2D& box = BodyBox(scene, {0, 0.5f}, {1, 1});
  BoxCollider2D& post = StaticBox(scene, {-5, 0}, {1, 1}, "post");  // no body: its own static one
  Frames(scene, 120);
  ASSERT_FALSE(box.IsAwake());
  box.GetTransform().SetPositionAndRotation({4, 5}, 30);
  post.GetTransform().SetPosition({-5, 8});
  test::Step(scene);
  EXPECT_NEAR(box.Position().x, 4.0f, 1e-4f);
  EXPECT_LT(box.Position().y, 5.0f);  // woke up and falls
  EXPECT_NEAR(box.Rotation(), 30.0f, 1e-3f);
  const auto hit = PhysicsWorld::Of(scene).Raycast({-5, 20}, {0, -1}, 30.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &post);
  EXPECT_NEAR(hit->point.y, 8.5f, 1e-4f);
}

// A body under another body moves on its own: the parent's motion does not drag it along.
TEST(PhysicsMotion, NestedBodiesMoveIndependently) {
  Scene scene;
  GameObject& parent = scene.CreateObject("parent");
  GameObject& child = scene.CreateObject("child", &parent);
  child.GetTransform().SetLocalPosition({3, 0});
  // The child's body first, so the world meets it before its parent's in every step.
  auto& childBody = child.AddComponent<Rigidbody2D>();
  child.AddComponent<CircleCollider2D>(0.25f);
  childBody.SetGravityScale(0);
  auto& parentBody = parent.AddComponent<Rigidbody2D>();
  parent.AddComponent<BoxCollider2D>();
  Frames(scene, 60);
  EXPECT_LT(parentBody.Position().y, -4.0f);
  EXPECT_NEAR(childBody.Position().y, 0.0f, 1e-5f);
  EXPECT_NEAR(child.GetTransform().Position().x, 3.0f, 1e-4f);
  EXPECT_NEAR(child.GetTransform().Position().y, 0.0f, 1e-4f);
}

// Slides its kinematic body right at 1 m/s with MovePosition.
struct Conveyor : Component {
  void FixedUpdate() override {
    auto* body = GetGameObject().GetComponent<Rigidbody2D>();
    body->MovePosition(body->Position() + Vec2{Time::FIXED_DELTA_TIME, 0});
  }
};

TEST(PhysicsMotion, KinematicMoveCarriesWhatRestsOnIt) {
  Scene scene;
  Rigidbody2D& platform = BodyBox(scene, {0, 0}, {6, 0.5f}, BodyType::Kinematic, "platform");
  platform.GetGameObject().AddComponent<Conveyor>();
  Rigidbody2D& box = BodyBox(scene, {0, 0.75f}, {0.5f, 0.5f});
  Frames(scene, 60);  // friction gets the box up to speed
  const float boxBefore = box.Position().x;
  Frames(scene, 60);  // 100 steps in all: two metres
  EXPECT_NEAR(platform.Position().x, 2.0f, 1e-3f);
  EXPECT_EQ(platform.Velocity(), Vec2{});  // no velocity left behind between steps
  EXPECT_NEAR(box.Position().x - boxBefore, 1.0f, 0.02f);  // riding along at the platform's speed
  EXPECT_NEAR(box.Position().y, 0.5f, 0.03f);
}

uint64_t HashTransforms(Scene& scene) {
  uint64_t hash = 1469598103934665603ULL;
  auto mix = [&](float v) {
    hash ^= std::bit_cast<uint32_t>(v);
    hash *= 1099511628211ULL;
  };
  for (GameObject* root : scene.Roots()) {
    const Transform& t = root->GetTransform();
    mix(t.Position().x);
    mix(t.Position().y);
    mix(t.Rotation());
  }
  return hash;
}

uint64_t SimulatePile() {
  Scene scene;
  StaticBox(scene, {0, -0.5f}, {30, 1});
  StaticBox(scene, {-6, 3}, {0.5f, 8}, "wall");
  for (int i = 0; i < 24; ++i) {
    const Vec2 at{-4.0f + static_cast<float>(i % 6) * 1.1f, 1.0f + static_cast<float>(i / 6) * 1.2f};
    if (i % 2 == 0) {
      BodyBox(scene, at, {0.8f, 0.6f}).SetRotation(static_cast<float>(i) * 7.0f);
    } else {
      BodyCircle(scene, at, 0.35f);
    }
  }
  GameObject& stroke = scene.CreateObject("stroke");
  stroke.AddComponent<Rigidbody2D>();
  stroke.AddComponent<StrokeCollider2D>(std::vector<Vec2>{{-3, 7}, {-1, 7.5f}, {1, 7}, {3, 8}}, 0.15f);
  Frames(scene, 300);
  return HashTransforms(scene);
}

TEST(PhysicsMotion, IdenticalScenesStayBitIdentical) {
  const uint64_t first = SimulatePile();
  EXPECT_EQ(SimulatePile(), first);
}

}  // namespace
}  // namespace inkleap
