// A finished stroke as a body: the pull of its area, a fall that does not depend on the frame
// rate, its mass and centre of mass, and the collector that takes it.

#include <gtest/gtest.h>

#include "DrawingRig.h"

namespace inkleap::test {
namespace {

constexpr Rect WHOLE_AREA{-2.0f, -2.0f, 4.0f, 4.0f};

// A straight stroke across the middle of the area, 1 unit long.
void DrawBar(DrawingRig& rig) { rig.Draw({{-0.5f, 0.0f}, {-0.25f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.0f}, {0.5f, 0.0f}}); }

TEST(DrawnBody, IsPulledTheWayOfItsArea) {
  const struct {
    AreaType type;
    Vec2 pull;        // BlockDrawing's vector
    Vec2 way;         // where the stroke goes (zero: it stays)
    BlockType klass;  // BlockDrawing's colour class
  } cases[] = {
      {AreaType::Down, {0.0f, -9.81f}, {0.0f, -1.0f}, BlockType::Green},
      {AreaType::Up, {0.0f, 9.81f}, {0.0f, 1.0f}, BlockType::Green},
      {AreaType::None, {0.0f, 9.81f}, {0.0f, 1.0f}, BlockType::Green},
      {AreaType::Right, {9.81f, 0.0f}, {1.0f, 0.0f}, BlockType::Green},
      {AreaType::Left, {-9.81f, 0.0f}, {-1.0f, 0.0f}, BlockType::Green},
      {AreaType::Static, {0.0f, -9.81f}, {0.0f, 0.0f}, BlockType::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(EnumName(c.type));
    DrawingRig rig;
    rig.stage.Area(c.type, BlockType::Green, WHOLE_AREA);
    DrawBar(rig);
    const GameObject& stroke = *rig.stage.Stroke("Drawing0");
    const BlockDrawing* drawn = stroke.GetComponent<BlockDrawing>();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->newGravity, c.pull);
    EXPECT_EQ(drawn->type, c.klass);
    const Rigidbody2D& body = DrawingStage::Body(stroke);
    EXPECT_EQ(body.Type(), c.type == AreaType::Static ? BodyType::Static : BodyType::Dynamic);
    EXPECT_EQ(body.GravityScale(), 0.0f) << "the engine's gravity does not act on strokes";

    const Vec2 before = body.WorldCenterOfMass();
    rig.Frames(30);
    const Vec2 moved = body.WorldCenterOfMass() - before;
    if (c.way == Vec2{}) {
      EXPECT_NEAR(moved.Length(), 0.0f, 1e-6f);
      continue;
    }
    // Half a second of 9.81 m/s² carries it more than a metre along the pull, and not at all across.
    EXPECT_GT(Dot(moved, c.way), 1.0f);
    EXPECT_NEAR(Cross(moved, c.way), 0.0f, 1e-3f);
  }
}

TEST(DrawnBody, FallsTheSameWhateverTheFrameRate) {
  for (const double fps : {30.0, 60.0, 120.0}) {
    SCOPED_TRACE(fps);
    DrawingRig rig;
    rig.stage.Area(AreaType::Down, BlockType::None, WHOLE_AREA);
    DrawBar(rig);
    const Rigidbody2D& body = DrawingStage::Body(*rig.stage.Stroke("Drawing0"));
    const PhysicsWorld& physics = PhysicsWorld::Of(rig.scene);
    const uint64_t firstStep = physics.StepCount();
    const float startY = body.Position().y;
    while (physics.StepCount() - firstStep < 50) rig.Frame(std::nullopt, 1.0 / fps);
    // One push of mass × 9.81 in every step: after n steps of h the drop is 9.81 h² n (n + 1) / 2.
    const auto n = static_cast<float>(physics.StepCount() - firstStep);
    const float h = Time::FIXED_DELTA_TIME;
    EXPECT_NEAR(startY - body.Position().y, 9.81f * h * h * n * (n + 1.0f) / 2.0f, 2e-3f);
  }
}

TEST(DrawnBody, WeighsTwoPerUnitOfLengthWithItsCentreOfMassAtItsCentroid) {
  DrawingRig rig;
  rig.stage.Area(AreaType::Down, BlockType::None, WHOLE_AREA);
  const float startMass = DrawingStage::Body(*rig.stage.manager->path).Mass();
  // An L: two units along, one up; the centroid of such a wire is at (1/3, 1/6) of its corner.
  rig.Draw({{-1.0f, 0.0f}, {-0.6f, 0.0f}, {-0.2f, 0.0f}, {0.2f, 0.0f}, {0.6f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.4f},
            {1.0f, 0.8f}, {1.0f, 1.0f}});
  const Rigidbody2D& body = DrawingStage::Body(*rig.stage.Stroke("Drawing0"));
  EXPECT_NEAR(body.Mass() - startMass, 2.0f * 3.0f, 1e-3f);
  const Vec2 centre = body.CenterOfMass();
  EXPECT_NEAR(centre.x, 1.0f / 3.0f, 0.01f);
  EXPECT_NEAR(centre.y, 1.0f / 6.0f, 0.01f);
}

TEST(DrawnBody, VanishesIntoTheCollector) {
  DrawingRig rig;
  rig.stage.Area(AreaType::Down, BlockType::None, WHOLE_AREA);
  GameObject& collector = rig.scene.CreateObject("Collector");
  collector.SetTag(std::string(tags::COLLECTOR));
  collector.SetLayer(layers::GOAL);
  collector.GetTransform().SetPosition({0.0f, -4.0f});
  collector.AddComponent<BoxCollider2D>(Vec2{6.0f, 1.0f}).SetIsTrigger(true);
  DrawBar(rig);
  GameObject& stroke = *rig.stage.Stroke("Drawing0");
  rig.Frames(90);
  EXPECT_FALSE(stroke.ActiveSelf());
  EXPECT_EQ(rig.stage.manager->StrokeCount(), 1) << "a hidden stroke stays until the level is cleared";
}

}  // namespace
}  // namespace inkleap::test
