// The finger becomes a stroke: sampling and the ink it costs, taps, where a stroke may start,
// the area it keeps, blocked paths, the input gate, running out of ink, and clearing the level.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "DrawingRig.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/StrokeCollider2D.h"

namespace inkleap::test {
namespace {

constexpr float EPS = 1e-3f;
constexpr Rect WHOLE_AREA{-2.0f, -2.0f, 4.0f, 4.0f};

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = EPS) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST(DrawingManager, AcceptsPointsFromTheStartPointThenFromThePointBeforeTheNewest) {
  DrawingRig rig;
  rig.stage.Area(AreaType::Static, BlockType::None, WHOLE_AREA);
  DrawingManager& manager = *rig.stage.manager;
  rig.Down({0.0f, 0.0f});
  ASSERT_TRUE(manager.IsDrawing());
  const GameObject& stroke = *rig.stage.Stroke("Drawing0");

  // Each finger position, whether a point is accepted there, and the ink it costs: the distance
  // to the start point for the first two points, then to the accepted point before the newest.
  const struct {
    float x;
    bool accepted;
    float charged;
  } steps[] = {{0.05f, false, 0.0f}, {0.15f, true, 0.15f}, {0.20f, true, 0.20f},
               {0.24f, false, 0.0f}, {0.32f, true, 0.17f}, {0.45f, true, 0.25f}};
  float ink = DrawingStage::INK;
  std::vector<Vec2> drawn{{0.0f, 0.0f}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.x);
    rig.Move({step.x, 0.0f});
    ink -= step.charged;
    if (step.accepted) drawn.push_back({step.x, 0.0f});
    EXPECT_NEAR(manager.currentInk, ink, EPS);
    const std::vector<Vec2> positions = DrawingStage::Positions(stroke);
    ASSERT_EQ(positions.size(), drawn.size());
    ExpectNear(positions.back(), drawn.back());
  }
  rig.Up({0.45f, 0.0f});
  EXPECT_FALSE(manager.IsDrawing());
  // Finished: the start point once, the accepted points, then the release point.
  const std::vector<Vec2>& points = manager.StrokePoints();
  ASSERT_EQ(points.size(), drawn.size() + 1);
  for (size_t i = 0; i < drawn.size(); ++i) ExpectNear(points[i], drawn[i]);
  EXPECT_EQ(DrawingStage::Positions(stroke).size(), drawn.size()) << "the release point is not drawn";
  // The band outline runs half the stroke width beside every point, out along one side and back.
  const std::vector<Vec2>& outline = manager.BandOutline();
  ASSERT_EQ(outline.size(), 2 * (drawn.size() + 1));
  for (const Vec2& corner : outline) {
    EXPECT_NEAR(std::fabs(corner.y), 0.5f * DrawingManager::widthStart, EPS);
  }
}

TEST(DrawingManager, ATapCostsItsInkAndLeavesADot) {
  // A finger that never gets more than verticesDistance from where it landed.
  for (const float wobble : {0.0f, 0.05f}) {
    SCOPED_TRACE(wobble);
    DrawingRig rig;
    rig.stage.Area(AreaType::Static, BlockType::None, WHOLE_AREA);
    const Vec2 at{0.5f, 0.5f};
    rig.Draw({at, at + Vec2{wobble, 0.0f}});
    rig.Frame();
    DrawingManager& manager = *rig.stage.manager;
    EXPECT_FALSE(manager.IsDrawing());
    EXPECT_NEAR(manager.currentInk, DrawingStage::INK - DrawingManager::TAP_INK, EPS);
    EXPECT_EQ(manager.StrokeCount(), 1);
    const GameObject* dot = rig.stage.Stroke("Drawing0");
    ASSERT_NE(dot, nullptr);
    const std::vector<Vec2> positions = DrawingStage::Positions(*dot);
    ASSERT_EQ(positions.size(), 2u) << "the start point twice";
    ExpectNear(positions[0], at);
    ExpectNear(positions[1], at);
    EXPECT_EQ(dot->GetComponent<StrokeCollider2D>(), nullptr) << "a dot has no band";
    const Collider2D* solid = PhysicsWorld::Of(rig.scene).OverlapPoint(at, LayerBit(layers::BLOCK), false);
    ASSERT_NE(solid, nullptr) << "the dot collides where it is drawn";
    EXPECT_EQ(&solid->GetGameObject(), dot);
  }
}

// A mouse reports many moves between two frames, and a slow frame holds more of them: every one
// counts, so the same drag makes the same stroke at any frame rate, and a press and release
// inside one frame still draws.
TEST(DrawingManager, TheSameDragMakesTheSameStrokeAtAnyFrameRate) {
  auto drawn = [](DrawingRig& rig, Vec2 p) { return rig.Screen(p); };
  struct Result {
    std::vector<Vec2> points;
    float ink;
  };
  auto play = [&](size_t eventsPerFrame) {
    DrawingRig rig;
    rig.stage.Area(AreaType::Static, BlockType::None, WHOLE_AREA);
    std::vector<InputEvent> events{InputEvent::PointerDown(drawn(rig, {-1.0f, 0.0f}))};
    for (int i = 1; i <= 12; ++i) {
      const float x = -1.0f + 0.13f * static_cast<float>(i);
      events.push_back(InputEvent::PointerMove(drawn(rig, {x, 0.3f * std::sin(x * 3.0f)})));
    }
    events.push_back(InputEvent::PointerUp(events.back().position));
    for (size_t i = 0; i < events.size(); i += eventsPerFrame) {
      rig.Frame(std::vector<InputEvent>(events.begin() + static_cast<long>(i),
                                        events.begin() + static_cast<long>(std::min(events.size(), i + eventsPerFrame))));
    }
    rig.Frame();
    EXPECT_FALSE(rig.stage.manager->IsDrawing());
    EXPECT_EQ(rig.stage.manager->StrokeCount(), 1);
    return Result{rig.stage.manager->StrokePoints(), rig.stage.manager->currentInk};
  };
  const Result oneAFrame = play(1);
  ASSERT_GT(oneAFrame.points.size(), 8u);
  for (const size_t perFrame : {2u, 5u, 100u}) {
    SCOPED_TRACE(perFrame);
    const Result faster = play(perFrame);
    EXPECT_NEAR(faster.ink, oneAFrame.ink, EPS);
    ASSERT_EQ(faster.points.size(), oneAFrame.points.size());
    for (size_t i = 0; i < faster.points.size(); ++i) ExpectNear(faster.points[i], oneAFrame.points[i]);
  }
}

TEST(DrawingManager, ATouchOnGroundStartsNothingUntilTheFingerSlidesOffIt) {
  DrawingRig rig;
  rig.stage.Area(AreaType::Down, BlockType::None, WHOLE_AREA);
  rig.stage.Ground({0.0f, -1.0f}, {4.0f, 0.5f});
  rig.Down({0.0f, -1.0f});
  EXPECT_FALSE(rig.stage.manager->IsDrawing());
  rig.Move({0.3f, -1.1f});
  EXPECT_EQ(rig.stage.Stroke("Drawing0"), nullptr);
  // A held finger that slides onto the area, off the ground, opens a stroke there.
  rig.Move({0.3f, 0.0f});
  ASSERT_TRUE(rig.stage.manager->IsDrawing());
  ExpectNear(DrawingStage::Positions(*rig.stage.Stroke("Drawing0")).front(), {0.3f, 0.0f});
}

TEST(DrawingManager, AStrokeKeepsTheAreaItStartedIn) {
  DrawingRig rig;
  rig.stage.UseTheme();
  rig.stage.Area(AreaType::Right, BlockType::Blue, {-2.0f, -2.0f, 2.0f, 4.0f});
  rig.stage.Area(AreaType::Down, BlockType::Green, {0.0f, -2.0f, 2.0f, 4.0f});
  rig.Draw({{-1.0f, 0.0f}, {-0.5f, 0.0f}, {0.5f, 0.0f}, {1.5f, 0.5f}, {1.8f, 1.5f}});
  const GameObject& stroke = *rig.stage.Stroke("Drawing0");
  const std::vector<Vec2> positions = DrawingStage::Positions(stroke);
  ASSERT_GE(positions.size(), 4u);
  for (const Vec2& p : positions) EXPECT_LE(p.x, EPS) << "clamped to the first area's right edge";
  ExpectNear(positions.back(), {0.0f, 1.5f});
  const Color blue = TestPalette()[0].color;
  EXPECT_EQ(DrawingStage::Line(stroke).startColor, blue);
  EXPECT_EQ(DrawingStage::Line(stroke).endColor, blue);
  const BlockDrawing* drawn = stroke.GetComponent<BlockDrawing>();
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->newGravity, Vec2(9.81f, 0.0f));
  EXPECT_EQ(drawn->type, BlockType::Blue);
}

TEST(DrawingManager, ABlockedPathAddsNoPointAndShowsThePreviewUntilItClears) {
  DrawingRig rig;
  rig.stage.Area(AreaType::Static, BlockType::None, WHOLE_AREA);
  rig.stage.Ground({0.0f, 0.0f}, {0.4f, 1.0f});
  DrawingManager& manager = *rig.stage.manager;
  rig.Down({-1.0f, 0.0f});
  rig.Move({-0.5f, 0.0f});
  const GameObject& stroke = *rig.stage.Stroke("Drawing0");
  ASSERT_EQ(DrawingStage::Positions(stroke).size(), 2u);
  const float inkBefore = manager.currentInk;

  // The straight line from the reference point (the start point) to the finger crosses the box.
  rig.Move({0.6f, 0.0f});
  EXPECT_EQ(DrawingStage::Positions(stroke).size(), 2u);
  EXPECT_NEAR(manager.currentInk, inkBefore, EPS);
  const GameObject* preview = stroke.Find("Line");
  ASSERT_NE(preview, nullptr);
  const std::vector<Vec2> segment = DrawingStage::Positions(*preview);
  ASSERT_EQ(segment.size(), 2u);
  ExpectNear(segment[0], {-1.0f, 0.0f});
  ExpectNear(segment[1], {0.6f, 0.0f});
  EXPECT_EQ(DrawingStage::Line(*preview).startColor.a, 1.0f) << "the preview is the stroke's colour, fully opaque";

  // Over the box the line clears: one point joins in a straight segment, charged from the reference.
  rig.Move({0.6f, 1.2f});
  const std::vector<Vec2> positions = DrawingStage::Positions(stroke);
  ASSERT_EQ(positions.size(), 3u);
  ExpectNear(positions.back(), {0.6f, 1.2f});
  EXPECT_NEAR(manager.currentInk, inkBefore - Distance({-1.0f, 0.0f}, {0.6f, 1.2f}), EPS);
  EXPECT_EQ(DrawingStage::Line(*preview).PositionCount(), 0);
}

TEST(DrawingManager, AReleaseWhileTheHudRefusesInputLeavesTheStrokeOpen) {
  DrawingRig rig;
  GameUI& hud = rig.stage.UseHud();
  rig.stage.Area(AreaType::Static, BlockType::None, WHOLE_AREA);
  DrawingManager& manager = *rig.stage.manager;
  rig.Down({-1.0f, 0.0f});
  rig.Move({-0.5f, 0.0f});
  hud.canPress = false;
  rig.Up({-0.5f, 0.0f});
  EXPECT_TRUE(manager.IsDrawing());
  const GameObject& stroke = *rig.stage.Stroke("Drawing0");
  EXPECT_EQ(DrawingStage::Body(stroke).Type(), BodyType::Kinematic);

  // The next touch continues it from its reference point (here the start point).
  hud.canPress = true;
  const float inkBefore = manager.currentInk;
  rig.Down({0.0f, 0.0f});
  EXPECT_EQ(rig.stage.Stroke("Drawing1"), nullptr);
  EXPECT_EQ(DrawingStage::Positions(stroke).size(), 3u);
  EXPECT_NEAR(manager.currentInk, inkBefore - 1.0f, EPS);
  rig.Up({0.0f, 0.0f});
  EXPECT_FALSE(manager.IsDrawing());
  EXPECT_EQ(stroke.Layer(), layers::BLOCK);
}

TEST(DrawingManager, WithoutInkTheFingerIsIgnoredButTheReleaseStillFinishes) {
  DrawingRig rig;
  rig.stage.Area(AreaType::Static, BlockType::None, WHOLE_AREA);
  DrawingManager& manager = *rig.stage.manager;
  manager.currentInk = 0.3f;
  rig.Down({-1.0f, 0.0f});
  rig.Move({-0.5f, 0.0f});
  EXPECT_NEAR(manager.currentInk, -0.2f, EPS) << "the last segment may overdraw";
  rig.Move({0.5f, 0.0f});
  const GameObject& stroke = *rig.stage.Stroke("Drawing0");
  EXPECT_EQ(DrawingStage::Positions(stroke).size(), 2u);
  rig.Up({0.5f, 0.0f});
  EXPECT_FALSE(manager.IsDrawing());
  EXPECT_EQ(stroke.Layer(), layers::BLOCK);
  EXPECT_NE(stroke.GetComponent<BlockDrawing>(), nullptr);
  // Spent ink starts nothing, not even a tap.
  rig.Draw({{1.0f, 1.0f}});
  EXPECT_EQ(rig.stage.Stroke("Drawing1"), nullptr);
  EXPECT_NEAR(manager.currentInk, -0.2f, EPS);
}

TEST(DrawingManager, ClearLineListLeavesNoStrokeAndNumberingGoesOn) {
  DrawingRig rig;
  rig.stage.Area(AreaType::Static, BlockType::None, WHOLE_AREA);
  DrawingManager& manager = *rig.stage.manager;
  rig.Draw({{-1.0f, 0.0f}, {-0.5f, 0.5f}, {0.0f, 0.5f}});
  rig.Draw({{1.0f, -1.0f}});
  rig.Down({1.0f, 1.0f});
  rig.Move({1.5f, 1.0f});
  ASSERT_TRUE(manager.IsDrawing());
  EXPECT_EQ(manager.StrokeCount(), 2);

  manager.ClearLineList();
  rig.Up({1.5f, 1.0f});
  for (const char* name : {"Drawing0", "Drawing1", "Drawing2"}) EXPECT_EQ(rig.stage.Stroke(name), nullptr) << name;
  EXPECT_FALSE(manager.IsDrawing());
  EXPECT_EQ(manager.StrokeCount(), 0);
  EXPECT_TRUE(manager.lineList.empty());

  rig.Draw({{-1.0f, -1.0f}, {-0.5f, -1.0f}});
  EXPECT_NE(rig.stage.Stroke("Drawing3"), nullptr);
  EXPECT_EQ(manager.StrokeCount(), 1);
}

}  // namespace
}  // namespace inkleap::test
