/*
 * Renders a small arranged scene off screen, saves it as a picture for a person to look at, and
 * samples three pixels to catch gross drawing errors. World positions go through the scene's
 * camera to find each pixel, so the sampled points depend on the layout built above them. Moving
 * or resizing a piece means checking those points again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "game/objects/ObjectScene.h"
#include "objects/Block.h"
#include "objects/TNT.h"
#include "objects/Water.h"
#include "platform/core/Camera.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/OffscreenBackend.h"
#include "platform/runtime/Engine.h"
#include "play/GameLayers.h"
#include "play/format/LevelObjects.h"
#include "support/HeadlessEngine.h"

namespace inkleap {
namespace {

// Blocks of the three materials, half under water, and a crate: the picture is left in the build
// tree to be looked at; a few pixels check that each piece shows where it is.
TEST(HazardLook, MaterialsWaterAndCratesShowWhereTheyAre) {
  test::HeadlessEngine headless;
  Engine& engine = *headless;
  Scene& scene = engine.GetScene();
  ConfigureGameLayers(PhysicsWorld::Of(scene));
  // Without gravity the dynamic blocks stay where they are placed, so the picture does not depend
  // on how long the scene runs.
  PhysicsWorld::Of(scene).SetGravity({0, 0});
  Camera& camera = scene.CreateObject("Main Camera").AddComponent<Camera>();
  GameObject& content = scene.CreateObject("map0");

  const BlockMaterial materials[] = {BlockMaterial::Metal, BlockMaterial::Plastic, BlockMaterial::Wood};
  const BlockType types[] = {BlockType::None, BlockType::Blue, BlockType::Orange};
  // Gives three columns at x = -1.8, 0 and 1.8, each with one material and one colour: a box at
  // the top and a circle below it.
  for (int i = 0; i < 3; ++i) {
    Block::Create(content, BlockDef{.type = types[i],
                                    .position = {-1.8f + 1.8f * static_cast<float>(i), 1.5f},
                                    .shape = BoxShape{{1.2f, 0.9f}},
                                    .material = materials[i]});
    Block::Create(content, BlockDef{.type = types[i],
                                    .position = {-1.8f + 1.8f * static_cast<float>(i), -0.2f},
                                    .shape = CircleShape{0.5f},
                                    .material = materials[i]});
  }
  // The water spans x from -3 to 3 and y from -3.6 to -1.6; the crate's lower edge, at -1.5, stays
  // just above it.
  Water::Create(content, WaterDef{.position = {0, -2.6f}, .size = {6, 2}});
  TNT::Create(content, TNTDef{.position = {0.8f, -1.1f}, .size = {0.8f, 0.8f}, .bodyType = BlockBody::Static});
  for (int i = 0; i < 30; ++i) engine.Frame(Time::HEADLESS_FRAME_SECONDS);
  const std::filesystem::path shot = std::filesystem::path(INKLEAP_SHOT_DIR) / "hazards.png";
  ASSERT_TRUE(engine.Screenshot(shot).Ok());

  // Reading pixels back is offered by the off-screen backend, not by the general renderer, so the
  // test stops here if the engine runs on another one.
  const auto* image = dynamic_cast<const OffscreenBackend*>(&engine.Renderer());
  ASSERT_NE(image, nullptr);
  const auto pixelAt = [&](Vec2 world) {
    const Vec2 p = camera.WorldToScreen(world);
    return image->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  // Both points lie at x = -2.6, left of every block (the boxes begin at -2.4), so they show plain
  // background, one above the water and one in it.
  const Pixel dry = pixelAt({-2.6f, 0.8f});
  const Pixel wet = pixelAt({-2.6f, -3.0f});
  // Compares the surplus of blue over red, not blue itself, so a light background doesn't pass for
  // water. If dry is 0, a wet pixel of red 200 and blue 230 gives 30 and passes.
  EXPECT_GT(wet.b - wet.r, dry.b - dry.r + 20) << "the water does not tint what lies behind it";
  // At x = 0.98 the point is inside the crate, which spans 0.4 to 1.2, and clear of the circles on
  // either side.
  const Pixel warning = pixelAt({0.8f + 0.18f, -1.1f});
  // Yellow needs all three limits together: white would fail on blue, and pure red on green.
  EXPECT_GT(warning.r, 180);
  EXPECT_GT(warning.g, 140);
  EXPECT_LT(warning.b, 120) << "no yellow warning disc on the crate";
}

}  // namespace
}  // namespace inkleap
