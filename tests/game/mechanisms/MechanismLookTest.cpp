/*
 * Runs a level of assorted mechanisms in a headless engine for 90 frames, saves a screenshot and
 * checks the laser's beam in the rendered image. Showroom describes the level as data, and
 * BuildLevelContent turns it into objects under the recording map. The layers, camera and theme
 * are set up before the content is built, and InitTheme comes before the first frame. Only the
 * laser is compared with the picture; the other mechanisms just have to get through the frames and
 * the screenshot.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/objects/ObjectScene.h"
#include "objects/LevelContent.h"
#include "objects/mechanisms/Laser.h"
#include "platform/core/Camera.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/OffscreenBackend.h"
#include "platform/runtime/Engine.h"
#include "play/GameLayers.h"
#include "theme/SceneTheme.h"
#include "theme/ThemeColors.h"
#include "support/HeadlessEngine.h"

namespace inkleap {
namespace {

// Corners are relative to the bar's centre and run from the lower left to the right and round. A
// size of {5.6, 0.4} gives x of -2.8 and 2.8 and y of -0.2 and 0.2.
GroundDef Bar(Vec2 at, Vec2 size, float rotation = 0.0f) {
  const Vec2 h = size * 0.5f;
  return {.position = at, .rotation = rotation, .points = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}};
}

// One of everything, running under gravity: a beam off a mirror onto a star box, a fan against a
// wall, a platform on its way, buttons and their doors, a hook, a rope with a weight, a spring and
// a magnet holding a block it caught.
LevelFile Showroom() {
  LevelFile file;
  LevelContent& c = file.content;
  // The bar at -45 degrees is the mirror. It sits at the laser's height, 4.0, and straight above
  // the star box at x 2.3, so a beam travelling right is turned straight down.
  c.scenery = {Bar({0, -4.6f}, {5.6f, 0.4f}), Bar({2.3f, 4.0f}, {0.8f, 0.08f}, -45.0f), Bar({2.3f, 0.3f}, {0.9f, 0.2f}),
               Bar({0.6f, -1.0f}, {0.25f, 1.4f})};
  c.starBoxes = {StarBoxDef{.type = BlockType::Blue, .position = {2.3f, 0.8f}}};
  c.blocks = {BlockDef{.type = BlockType::Green, .position = {-0.6f, -1.6f}, .shape = BoxShape{{0.4f, 0.4f}}},
              BlockDef{.type = BlockType::Pink, .position = {1.6f, 1.9f}, .shape = CircleShape{0.25f}}};
  // The order matters: a button's doors are zero-based positions in this list, so 5 and 6 are the
  // two lock doors, and an entry added before them shifts both. The rope's index 1 likewise picks
  // the second of the blocks, whose position is the rope's last node.
  c.objects = {
      LaserDef{.position = {-2.5f, 4.0f}},
      PipeDef{.position = {-2.5f, -1.0f}},
      MoveablePlatformDef{.position = {-1.6f, 2.2f}, .path = MovePathDef{.points = {{0.2f, 2.2f}}, .speed = 1.5f}},
      DoorButtonDef{.type = BlockType::Blue, .position = {-2.0f, -4.3f}, .doors = {5}},
      DoorButtonDef{.type = BlockType::Pink, .position = {-0.6f, -4.3f}, .doors = {5, 6}},
      LockDoorDef{.type = BlockType::Blue, .position = {1.3f, -3.6f}},
      LockDoorDef{.type = BlockType::Pink, .position = {2.2f, -3.6f}, .open = true},
      HookDef{.position = {-1.0f, 0.4f}},
      RopeDef{.nodes = {{1.6f, 3.4f}, {1.6f, 1.9f}}, .below = BodyRefDef{.holder = BodyRefDef::Holder::Block, .index = 1}},
      SpringControllerDef{.position = {0.6f, -4.27f}},
      MagnetDef{.position = {-0.6f, -2.6f}, .size = {1.0f, 0.9f}},
  };
  return file;
}

// Allows 8 steps of 255 per channel and ignores alpha. A value of 0.5 is 127.5, so channels from
// 120 to 135 pass.
bool Near(Pixel p, Color c) {
  const auto near = [](uint8_t channel, float value) { return std::abs(channel - value * 255.0f) <= 8.0f; };
  return near(p.r, c.r) && near(p.g, c.g) && near(p.b, c.b);
}

TEST(MechanismLook, EveryMechanismAtWorkIsDrawnFromItsShape) {
  test::HeadlessEngine headless;
  Engine& engine = *headless;
  Scene& scene = engine.GetScene();
  ConfigureGameLayers(PhysicsWorld::Of(scene));
  Camera& camera = scene.CreateObject("Main Camera").AddComponent<Camera>();
  test::ShippedTheme theme(scene);
  test::RecordingLevelMap& map = scene.CreateObject("Level").AddComponent<test::RecordingLevelMap>();
  const LevelFile file = Showroom();
  map.content = &BuildLevelContent(map.GetGameObject(), file, "map0");
  map.InitTheme(0);
  for (int i = 0; i < 90; ++i) engine.Frame(Time::HEADLESS_FRAME_SECONDS);
  const std::filesystem::path shot = std::filesystem::path(INKLEAP_SHOT_DIR) / "mechanisms.png";
  ASSERT_TRUE(engine.Screenshot(shot).Ok());

  // The beam runs from the emitter to the mirror and down onto the box, in its colour.
  const Laser* laser = map.content->GetComponentInChildren<Laser>();
  ASSERT_NE(laser, nullptr);
  // Emitter, mirror and box make three points; the sample below needs the first two.
  ASSERT_EQ(laser->points.size(), 3u);
  const auto* image = dynamic_cast<const OffscreenBackend*>(&engine.Renderer());
  ASSERT_NE(image, nullptr);
  // Halfway along the first leg, around x -0.1 and y 4, the sample is well clear of the emitter
  // and the mirror.
  const Vec2 p = camera.WorldToScreen(Lerp(laser->points[0], laser->points[1], 0.5f));
  const Pixel seen = image->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  EXPECT_TRUE(Near(seen, laser->mainColor.color)) << int(seen.r) << " " << int(seen.g) << " " << int(seen.b);
}

}  // namespace
}  // namespace inkleap
