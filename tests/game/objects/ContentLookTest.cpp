/*
 * Builds the full.json level with the shipped theme and checks how it looks. The first test reads
 * the outline flag from each block's mesh, while the second renders frames off screen and compares
 * pixels with expected colours and with the physics colliders at the same world points. In both,
 * the theme exists before the content is built, and InitTheme runs once the map holds that
 * content.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/objects/ObjectScene.h"
#include "objects/Block.h"
#include "objects/LevelContent.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/core/Camera.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/OffscreenBackend.h"
#include "platform/runtime/Engine.h"
#include "play/GameLayers.h"
#include "play/format/LevelFileIO.h"
#include "theme/SceneTheme.h"
#include "support/HeadlessEngine.h"

namespace inkleap {
namespace {

// Compares 0 to 255 pixel channels with 0 to 1 colour channels, allowing a difference of 6. A
// channel of 0.5 scales to 127.5, so values from 122 to 133 pass. Alpha is not compared.
bool Near(Pixel p, Color c) {
  const auto near = [](uint8_t channel, float value) { return std::abs(channel - value * 255.0f) <= 6.0f; };
  return near(p.r, c.r) && near(p.g, c.g) && near(p.b, c.b);
}

// A cuttable block is drawn flat; an uncuttable one keeps its rim. Blocks are cuttable unless the
// file says otherwise.
TEST(ContentLook, OnlyUncuttableBlocksHaveAnOutline) {
  test::ObjectScene level;
  test::ShippedTheme theme(level.scene);
  const Result<LevelFile> file = LoadLevelFile(std::string(INKLEAP_LEVEL_FIXTURES) + "/full.json");
  ASSERT_TRUE(file.Ok()) << file.ErrorMessage();
  LevelFile plain = file.Value();
  ASSERT_GE(plain.content.blocks.size(), 2u);
  EXPECT_TRUE(BlockDef{}.isCutable) << "the default";
  test::RecordingLevelMap& map = level.scene.CreateObject("Level").AddComponent<test::RecordingLevelMap>();
  map.content = &BuildLevelContent(map.GetGameObject(), plain, "map0");
  map.InitTheme(0);
  int cuttable = 0, uncuttable = 0;
  for (const Block* block : map.content->GetComponentsInChildren<Block>(true)) {
    ASSERT_NE(block->mesh, nullptr);
    EXPECT_EQ(block->mesh->drawOutline, !block->isCutable);
    (block->isCutable ? cuttable : uncuttable) += 1;
  }
  // The loop would also pass on an empty list or on blocks of one kind, so both counts must be
  // above zero for it to prove anything.
  EXPECT_GT(cuttable, 0);
  EXPECT_GT(uncuttable, 0);
}

// The full fixture's content as the player sees it at the start: what is drawn is where it collides.
TEST(ContentLook, PiecesAreDrawnWhereTheyCollide) {
  test::HeadlessEngine headless;
  Engine& engine = *headless;
  Scene& scene = engine.GetScene();
  ConfigureGameLayers(PhysicsWorld::Of(scene));
  Camera& camera = scene.CreateObject("Main Camera").AddComponent<Camera>();
  test::ShippedTheme theme(scene);

  // Nothing falls, so the picture after the bodies wake shows them where the file puts them.
  PhysicsWorld::Of(scene).SetGravity({0, 0});

  const Result<LevelFile> file = LoadLevelFile(std::string(INKLEAP_LEVEL_FIXTURES) + "/full.json");
  ASSERT_TRUE(file.Ok()) << file.ErrorMessage();
  test::RecordingLevelMap& map = scene.CreateObject("Level").AddComponent<test::RecordingLevelMap>();
  map.content = &BuildLevelContent(map.GetGameObject(), file.Value(), "map0");
  map.InitTheme(file.Value().theme.themeId.value_or(0));
  for (int i = 0; i < 30; ++i) engine.Frame(Time::HEADLESS_FRAME_SECONDS);
  const std::filesystem::path shot = std::filesystem::path(INKLEAP_SHOT_DIR) / "full-content.png";
  ASSERT_TRUE(engine.Screenshot(shot).Ok());

  // The cast gives null when the engine draws with another backend, and without an
  // OffscreenBackend there are no pixels to read back.
  const auto* image = dynamic_cast<const OffscreenBackend*>(&engine.Renderer());
  ASSERT_NE(image, nullptr);
  // Goes through the same camera that drew the picture, then truncates to a whole pixel, so spots
  // should lie well inside a shape and not on its edge.
  const auto pixelAt = [&](Vec2 world) {
    const Vec2 p = camera.WorldToScreen(world);
    return image->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  const PhysicsWorld& physics = PhysicsWorld::Of(scene);
  struct Spot {
    const char* what;
    Vec2 world;
    Color color;
    int layer;
  };
  // The block's centre is at (1.2, -2.2), so the first spot lies 0.2 to its left, where the fill
  // shows and not the glyph.
  const Spot spots[] = {
      {"the blue block beside its glyph", {1.0f, -2.2f}, SceneTheme::Instance->ClassColor(1, {}), layers::BLOCK},
      {"the floor", {0.0f, -4.25f}, Color::FromRgb(0x59606E), layers::GROUND},
  };
  for (const Spot& spot : spots) {
    SCOPED_TRACE(spot.what);
    const Pixel seen = pixelAt(spot.world);
    EXPECT_TRUE(Near(seen, spot.color)) << int(seen.r) << " " << int(seen.g) << " " << int(seen.b);
    // The query is limited to the spot's own layer, so a collider of another kind at that point
    // cannot satisfy it.
    const Collider2D* hit = physics.OverlapPoint(spot.world, LayerBit(spot.layer), false);
    EXPECT_NE(hit, nullptr);
  }
}

}  // namespace
}  // namespace inkleap
