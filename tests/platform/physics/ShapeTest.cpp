#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PhysicsTestKit.h"
#include "platform/core/Log.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/StrokeCollider2D.h"

namespace inkleap {
namespace {

using test::BodyCircle;
using test::Frames;

// A U three wide and two high whose notch (one wide, one deep) opens upwards.
const std::vector<Vec2> U_OUTLINE = {{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

TEST(PhysicsShapes, ConcavePolygonCollidesLikeItsOutline) {
  struct Case {
    float dropX;
    float restY;  // the ball's centre at rest
  };
  // Into the notch (floor at 1), onto the left arm (top at 2). A convex hull would hold both at 2.
  for (Case c : {Case{1.5f, 1.2f}, Case{0.5f, 2.2f}}) {
    Scene scene;
    GameObject& u = scene.CreateObject("u");
    auto& polygon = u.AddComponent<PolygonCollider2D>(U_OUTLINE);
    EXPECT_GE(polygon.ShapeCount(), 2);
    Rigidbody2D& ball = BodyCircle(scene, {c.dropX, 4}, 0.2f);
    Frames(scene, 180);
    EXPECT_NEAR(ball.Position().y, c.restY, 0.03f) << "dropped at " << c.dropX;
    EXPECT_NEAR(ball.Position().x, c.dropX, 0.05f);
    EXPECT_FALSE(polygon.OverlapPoint({1.5f, 1.5f}));  // the notch is empty
    EXPECT_TRUE(polygon.OverlapPoint({0.5f, 1.5f}));
  }
}

TEST(PhysicsShapes, UnusableOutlineIsSkippedWithALogLine) {
  std::vector<std::string> lines;
  LogSink previous = SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
  Scene scene;
  auto& polygon = scene.CreateObject("bowtie").AddComponent<PolygonCollider2D>(
      std::vector<Vec2>{{0, 0}, {2, 2}, {2, 0}, {0, 2}, {-1, 3}});
  polygon.SetPath(1, {{5, 0}, {6, 0}, {6, 1}});
  SetLogSink(std::move(previous));
  EXPECT_EQ(polygon.ShapeCount(), 1);  // the triangle only
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("bowtie"), std::string::npos);
}

std::vector<Vec2> ZigZag(int count, float step, float amplitude) {
  std::vector<Vec2> points;
  for (int i = 0; i < count; ++i) {
    points.push_back({static_cast<float>(i) * step, (i % 2 == 0) ? 0.0f : amplitude});
  }
  return points;
}

TEST(PhysicsShapes, LongZigZagStrokeBuildsAndCollides) {
  Scene scene;
  test::StaticBox(scene, {15, -1}, {40, 1});
  GameObject& stroke = scene.CreateObject("Drawing0");
  stroke.GetTransform().SetPosition({0, 2});
  auto& body = stroke.AddComponent<Rigidbody2D>();
  auto& band = stroke.AddComponent<StrokeCollider2D>(ZigZag(300, 0.1f, 0.3f), 0.15f);
  EXPECT_EQ(band.ShapeCount(), 299 + 300);  // a rectangle per segment, a circle per point
  body.SetMass(60.0f);
  Rigidbody2D& ball = BodyCircle(scene, {10, 5}, 0.2f);
  Frames(scene, 240);
  // The band lies on the ground and the ball on the band.
  EXPECT_NEAR(band.Bounds().Min().y, -0.5f, 0.03f);
  EXPECT_FALSE(body.IsAwake() && body.Velocity().Length() > 0.05f);
  EXPECT_NEAR(ball.Position().y, band.Bounds().Max().y + 0.2f, 0.35f);
  EXPECT_GT(ball.Position().y, band.Bounds().Min().y + 0.2f);
}

TEST(PhysicsShapes, GrowingStrokeAddsOnlyTheNewSegment) {
  Scene scene;
  auto& band = scene.CreateObject("stroke").AddComponent<StrokeCollider2D>();
  band.AddPoint({0, 0});
  EXPECT_EQ(band.ShapeCount(), 1);
  band.AddPoint({1, 0});
  band.AddPoint({1, 1});
  EXPECT_EQ(band.ShapeCount(), 5);
  auto& rebuilt = scene.CreateObject("same").AddComponent<StrokeCollider2D>(band.Points(), band.Width());
  EXPECT_EQ(rebuilt.ShapeCount(), band.ShapeCount());
  EXPECT_EQ(rebuilt.Bounds(), band.Bounds());

  // Points closer than the slop make no shape; the next one joins the last point that did.
  auto& fine = scene.CreateObject("fine").AddComponent<StrokeCollider2D>();
  for (int i = 0; i <= 10; ++i) fine.AddPoint({0.004f * static_cast<float>(i), 0});
  auto& fineAtOnce = scene.CreateObject("fine at once").AddComponent<StrokeCollider2D>(fine.Points(), fine.Width());
  EXPECT_EQ(fine.ShapeCount(), fineAtOnce.ShapeCount());
}

// A gentle ramp drawn with many points in a straight line, and a short stroke dropped on it, both
// slippery as drawn strokes are: the stroke must slide to the bottom, not stop on a joint between
// two of the ramp's rectangles.
TEST(PhysicsShapes, StraightRunsMergeSoStrokesSlideTheWholeRamp) {
  const auto slippery = std::make_shared<const PhysicsMaterial2D>(PhysicsMaterial2D{.friction = 0.1f});
  std::vector<Vec2> ramp;
  for (int i = 0; i <= 50; ++i) ramp.push_back({-2.5f + 0.1f * static_cast<float>(i), 1.2f - 0.015f * static_cast<float>(i)});
  Scene scene;
  auto& band = scene.CreateObject("Drawing0").AddComponent<StrokeCollider2D>();
  band.SetSharedMaterial(slippery);
  band.SetSimplifyTolerance(0.03f);
  band.SetPoints(ramp);
  EXPECT_EQ(band.ShapeCount(), 3);  // one rectangle and its two end circles

  GameObject& dropped = scene.CreateObject("Drawing1");
  auto& body = dropped.AddComponent<Rigidbody2D>();
  dropped.AddComponent<StrokeCollider2D>(std::vector<Vec2>{{-2.2f, 2}, {-2, 2}, {-1.8f, 2}, {-1.6f, 2}}, 0.15f)
      .SetSharedMaterial(slippery);
  body.SetMass(1.2f);
  Frames(scene, 300);
  EXPECT_GT(body.Position().x, 2.5f);

  // A point added on its own still makes its own rectangle, joined to the run's end.
  band.AddPoint({2.6f, 0.35f});
  EXPECT_EQ(band.ShapeCount(), 5);
}

TEST(PhysicsShapes, ScaleAndChildPlacementFollowTheTransform) {
  Scene scene;
  GameObject& parent = scene.CreateObject("parent");
  parent.GetTransform().SetLocal({10, 0}, 90, {2, 2});
  auto& body = parent.AddComponent<Rigidbody2D>(BodyType::Kinematic);
  GameObject& child = scene.CreateObject("arm", &parent);
  child.GetTransform().SetLocalPosition({1, 0});  // two metres up, once scaled and turned
  auto& box = child.AddComponent<BoxCollider2D>(Vec2{1, 0.5f});
  auto& circle = parent.AddComponent<CircleCollider2D>(0.5f);
  EXPECT_EQ(box.AttachedRigidbody(), &body);
  const Rect bounds = box.Bounds();
  EXPECT_NEAR(bounds.Center().x, 10.0f, 1e-4f);
  EXPECT_NEAR(bounds.Center().y, 2.0f, 1e-4f);
  EXPECT_NEAR(bounds.width, 1.0f + 2 * Collider2D::CONTACT_OFFSET, 1e-4f);  // 0.5 tall turned on its side, doubled
  EXPECT_NEAR(bounds.height, 2.0f + 2 * Collider2D::CONTACT_OFFSET, 1e-4f);
  EXPECT_NEAR(circle.Bounds().width, 2.0f, 1e-4f);
  // The shapes ride along when the body turns.
  body.SetAngularVelocity(90);
  test::Step(scene, 50);
  EXPECT_NEAR(box.Bounds().Center().x, 8.0f, 0.01f);
  EXPECT_NEAR(box.Bounds().Center().y, 0.0f, 0.01f);
  EXPECT_NEAR(child.GetTransform().Position().x, 8.0f, 0.01f);
}

TEST(PhysicsShapes, EdgeChainIsTwoSided) {
  for (float dropY : {3.0f, -3.0f}) {
    Scene scene;
    PhysicsWorld::Of(scene).SetGravity({0, dropY > 0 ? -9.81f : 9.81f});
    auto& edge = scene.CreateObject("edge").AddComponent<EdgeCollider2D>(std::vector<Vec2>{{-3, 0}, {0, 0}, {3, 0.5f}});
    EXPECT_EQ(edge.ShapeCount(), 2);
    Rigidbody2D& ball = BodyCircle(scene, {-1, dropY}, 0.25f);
    Frames(scene, 120);
    EXPECT_NEAR(std::abs(ball.Position().y), 0.25f, 0.03f) << "from " << dropY;
  }
}

}  // namespace
}  // namespace inkleap
