// A draw area built from its level definition, its colour and the sign of its pull, and how a
// stroke drawn in it looks on the screen.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "DrawingRig.h"
#include "platform/render/OffscreenBackend.h"
#include "platform/runtime/Engine.h"
#include "support/TestSupport.h"

namespace inkleap::test {
namespace {

constexpr float EPS = 1e-4f;

std::vector<const GameObject*> ChildrenNamed(const GameObject& object, std::string_view name) {
  std::vector<const GameObject*> found;
  for (const auto& child : object.Children()) {
    if (child->Name() == name) found.push_back(child.get());
  }
  return found;
}

TEST(DrawArea, IsBuiltFromItsDefinition) {
  DrawingRig rig;
  rig.stage.UseTheme();
  rig.stage.level->GetTransform().SetPosition({1.0f, 2.0f});
  DrawAreaDef def;
  def.typeArea = AreaType::Left;
  def.colorArea = BlockType::Green;
  def.bounds = {-1.0f, 0.5f, 0.75f, -0.25f};
  DrawArea& area = DrawArea::Create(*rig.stage.level, def);
  rig.Frame();

  const GameObject& object = area.GetGameObject();
  EXPECT_EQ(object.Tag(), "Inkleap");
  EXPECT_EQ(object.Layer(), layers::DRAW_AREA);
  EXPECT_EQ(area.typeArea, AreaType::Left);
  EXPECT_EQ(area.colorArea, BlockType::Green);
  // The bound markers, in world units.
  EXPECT_NEAR(object.Child(0)->GetTransform().Position().x, 0.0f, EPS);
  EXPECT_NEAR(object.Child(1)->GetTransform().Position().x, 1.5f, EPS);
  EXPECT_NEAR(object.Child(2)->GetTransform().Position().y, 2.75f, EPS);
  EXPECT_NEAR(object.Child(3)->GetTransform().Position().y, 1.75f, EPS);
  // Its trigger covers the rectangle and is what the finger finds there.
  const BoxCollider2D* trigger = object.GetComponent<BoxCollider2D>();
  ASSERT_NE(trigger, nullptr);
  EXPECT_TRUE(trigger->IsTrigger());
  const PhysicsWorld& physics = PhysicsWorld::Of(rig.scene);
  EXPECT_EQ(physics.OverlapPoint({0.1f, 1.8f}, DrawAreaMask()), trigger);
  EXPECT_EQ(physics.OverlapPoint({1.4f, 2.7f}, DrawAreaMask()), trigger);
  EXPECT_EQ(physics.OverlapPoint({1.6f, 2.0f}, DrawAreaMask()), nullptr);
  EXPECT_EQ(area.GetColorType(), TestPalette()[1].color);
  area.SetColor(BlockType::None);
  EXPECT_EQ(area.GetColorType(), TestPalette()[0].color) << "None is the level's theme colour";
}

TEST(DrawArea, ShowsWhichWayItsStrokesGo) {
  const struct {
    AreaType type;
    Vec2 way;  // zero: a Static area, hatched instead
  } cases[] = {{AreaType::Down, {0, -1}}, {AreaType::Up, {0, 1}}, {AreaType::Right, {1, 0}},
               {AreaType::Left, {-1, 0}}, {AreaType::Static, {0, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(EnumName(c.type));
    DrawingRig rig;
    const GameObject& object = rig.stage.Area(c.type, BlockType::None, {-2.0f, -1.0f, 4.0f, 2.0f}).GetGameObject();
    const auto arrows = ChildrenNamed(object, "Arrow");
    EXPECT_EQ(arrows.empty(), c.way == Vec2{});
    EXPECT_EQ(ChildrenNamed(object, "Hatch").empty(), c.way != Vec2{});
    for (const GameObject* arrow : arrows) {
      EXPECT_NEAR(Dot(arrow->GetTransform().Right(), c.way), 1.0f, EPS) << "the arrow points the way of the pull";
    }
  }
}

// The look checked by eye: set INKLEAP_DRAWING_CHECK_PNG to a file to keep the picture.
TEST(DrawArea, AStrokeShowsInItsAreaColour) {
  ScratchDirectory dir{"inkleap-drawing"};
  EngineConfig config;
  config.headless = true;
  config.dataDir = dir.Path();
  Result<std::unique_ptr<Engine>> made = Engine::Create(config);
  ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
  Engine& engine = *made.Value();
  {
    DrawingStage stage(engine.GetScene());
    stage.UseTheme();
    stage.Area(AreaType::Down, BlockType::Blue, {-2.5f, 1.2f, 5.0f, 3.0f});
    stage.Area(AreaType::Right, BlockType::Green, {-2.5f, -1.3f, 2.3f, 2.0f});
    stage.Area(AreaType::Up, BlockType::Olympic, {0.2f, -1.3f, 2.3f, 2.0f});
    stage.Area(AreaType::Static, BlockType::Purple, {-2.5f, -4.5f, 5.0f, 2.6f});
    stage.Ground({0.0f, -1.6f}, {5.0f, 0.2f});
    engine.Frame(DrawingRig::FRAME);

    // A hook in the static area, then a wave across the top one, drawn a frame per point; the
    // picture is taken as the wave is let go.
    const Camera& camera = *stage.camera;
    auto draw = [&](std::vector<Vec2> points) {
      engine.Scripted().Down(camera.WorldToScreen(points.front()));
      for (size_t i = 1; i < points.size(); ++i) engine.Scripted().Move(camera.WorldToScreen(points[i]));
      engine.Scripted().Up(camera.WorldToScreen(points.back()));
      for (size_t i = 0; i <= points.size(); ++i) engine.Frame(DrawingRig::FRAME);
    };
    draw({{-1.5f, -2.5f}, {-0.5f, -3.5f}, {0.8f, -3.6f}, {1.6f, -2.8f}, {1.2f, -2.3f}});
    std::vector<Vec2> wave;
    for (int i = 0; i <= 40; ++i) wave.push_back({-2.0f + 0.1f * i, 3.0f + 0.6f * std::sin(0.35f * i)});
    draw(wave);
    ASSERT_EQ(stage.manager->StrokeCount(), 2);

    const std::filesystem::path picture = dir / "stroke.png";
    ASSERT_TRUE(engine.Screenshot(picture).Ok());
    if (const char* keep = std::getenv("INKLEAP_DRAWING_CHECK_PNG")) std::filesystem::copy_file(
        picture, keep, std::filesystem::copy_options::overwrite_existing);

    // The static hook stays where it was drawn: its middle shows in the purple class colour.
    const auto& backend = dynamic_cast<const OffscreenBackend&>(engine.Renderer());
    const Vec2 onStroke = camera.WorldToScreen({-0.5f, -3.5f});
    const Pixel p = backend.ReadPixel(static_cast<int>(onStroke.x), static_cast<int>(onStroke.y));
    const Color purple = TestPalette()[3].color;
    EXPECT_NEAR(p.r, purple.r * 255.0f, 12.0f);
    EXPECT_NEAR(p.g, purple.g * 255.0f, 12.0f);
    EXPECT_NEAR(p.b, purple.b * 255.0f, 12.0f);
  }
}

}  // namespace
}  // namespace inkleap::test
