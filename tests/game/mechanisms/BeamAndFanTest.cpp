#include <gtest/gtest.h>

#include <functional>

#include "game/objects/ObjectScene.h"
#include "effects/EffectManager.h"
#include "objects/StarBox.h"
#include "objects/mechanisms/Laser.h"
#include "objects/mechanisms/Pipe.h"
#include "platform/core/Camera.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "play/format/LevelObjects.h"

namespace inkleap {
namespace {

using test::ObjectScene;

// A solid static box (a mirror or a wall) of `size` at `position`, tagged `tag`.
GameObject& Wall(ObjectScene& level, Vec2 position, Vec2 size, std::string tag = "Untagged", bool trigger = false) {
  GameObject& wall = level.scene.CreateObject("Wall", level.content);
  wall.SetTag(std::move(tag));
  wall.SetLayer(layers::GROUND);
  wall.GetTransform().SetLocalPosition(position);
  wall.AddComponent<BoxCollider2D>(size).SetIsTrigger(trigger);
  return wall;
}

struct BeamCase {
  const char* name;
  float rotation;                             // of the emitter at the origin
  std::function<void(ObjectScene&)> scenery;  // what the beam meets
  size_t points;                              // of the beam, the emitter included
  Vec2 end;                                   // the beam's last point
  int bounces;                                // hits that bent or stopped it
};

TEST(Laser, BeamStops) {
  const BeamCase cases[] = {
      {"nothing ahead: it runs on out of the field", 0.0f, [](ObjectScene&) {}, 2, {Laser::RAY_LENGTH, 0}, 0},
      {"nothing ahead on camera: it runs just past the edge of the view", 0.0f,
       [](ObjectScene& level) {
         Camera& camera = level.scene.CreateObject("Main Camera").AddComponent<Camera>();
         camera.SetScreenSize({540, 960});
       },
       2, {5 * 540.0f / 960.0f + 0.5f, 0}, 0},
      {"a mirror, then nothing: the second leg is drawn too", 0.0f,
       [](ObjectScene& level) { Wall(level, {2.25f, 0}, {0.5f, 4}).GetTransform().SetLocalRotation(45); }, 3,
       {2.25f - 0.25f * 1.41421356f, -Laser::RAY_LENGTH}, 1},
      // At 45 degrees between mirrors 2 apart the beam would go on for ever.
      {"between two parallel mirrors it stops after 10 hits", 45.0f,
       [](ObjectScene& level) {
         Wall(level, {30, 1.25f}, {80, 0.5f});
         Wall(level, {30, -1.25f}, {80, 0.5f});
       },
       11, {19, -1}, 10},
      {"a wall sends it back, and it ends short of its own emitter", 0.0f,
       [](ObjectScene& level) { Wall(level, {2.25f, 0}, {0.5f, 4}); }, 2, {2, 0}, 1},
      {"the collector ends it, though it is a trigger", 0.0f,
       [](ObjectScene& level) {
         Wall(level, {2.25f, 0}, {0.5f, 4}, std::string(tags::COLLECTOR), true);
         Wall(level, {4.25f, 0}, {0.5f, 4});
       },
       2, {2, 0}, 1},
      {"other triggers let it through", 0.0f,
       [](ObjectScene& level) {
         Wall(level, {1.25f, 0}, {0.5f, 4}, "Untagged", true);
         Wall(level, {3.25f, 0}, {0.5f, 4});
       },
       2, {3, 0}, 1},
      {"another emitter ends it short of itself", 0.0f,
       [](ObjectScene& level) { Laser::Create(*level.content, LaserDef{.position = {2, 0}, .rotation = 90}); }, 1,
       {0, 0}, 0},
  };
  for (const BeamCase& c : cases) {
    SCOPED_TRACE(c.name);
    ObjectScene level;
    c.scenery(level);
    Laser& laser = Laser::Create(*level.content, LaserDef{.position = {0, 0}, .rotation = c.rotation});
    level.Frames(3);
    ASSERT_EQ(laser.points.size(), c.points);
    EXPECT_EQ(laser.bounce, c.bounces);
    EXPECT_NEAR(laser.points.back().x, c.end.x, 1e-3f);
    EXPECT_NEAR(laser.points.back().y, c.end.y, 1e-3f);
    ASSERT_NE(laser.lr, nullptr);
    EXPECT_EQ(laser.lr->PositionCount(), static_cast<int>(c.points));
    EXPECT_EQ(laser.lr->IsEnabled(), c.points > 1);
  }
}

TEST(Laser, BeamOnAStarBoxPopsItAfterASecond) {
  ObjectScene level;
  StarBox& box = StarBox::Create(*level.content, StarBoxDef{.position = {2, 0}});
  Laser& laser = Laser::Create(*level.content, LaserDef{.position = {0, 0}});
  level.Frames(1);
  box.SetUp(*level.map, Color::White());
  // The box hangs out of the simulation for its first 0.3 s, so the beam meets it after that.
  level.Wait(0.4);
  ASSERT_EQ(laser.points.size(), 2u);
  EXPECT_TRUE(box.isHittedByLaser);
  // At most 0.85 s under the beam: not yet; a little over a second: popped.
  level.Wait(0.75);
  EXPECT_EQ(level.map->starBoxes, 0);
  level.Wait(0.4);
  EXPECT_EQ(level.map->starBoxes, 1);
  EXPECT_TRUE(box.isDestroyed);
}

// A star box popped by a beam, and one a dead zone destroys, throw shards of the box's own colour.
TEST(Laser, StarBoxShardsTakeTheBoxsColour) {
  constexpr Color PINK = Color::FromRgb(0xFF5C8A);
  for (const bool popped : {true, false}) {
    SCOPED_TRACE(popped ? "popped" : "destroyed");
    ObjectScene level;
    EffectManager& effects = EffectManager::Create(level.scene);
    StarBox& box = StarBox::Create(*level.content, StarBoxDef{.position = {2, 0}});
    if (popped) Laser::Create(*level.content, LaserDef{.position = {0, 0}});
    level.Frames(1);
    box.SetUp(*level.map, PINK);
    if (popped) {
      ASSERT_TRUE(level.WaitUntil([&] { return box.isDestroyed; }, 3.0));
    } else {
      box.Destroy();
      level.Wait(0.5);
    }
    level.Frames(2);
    int shards = 0;
    for (EffectAbstract* effect : effects.effectList[EffectType::Explode]) {
      if (!effect->IsActive()) continue;
      const ParticleSystem* ps = effect->GetGameObject().GetComponent<ParticleSystem>();
      ASSERT_NE(ps, nullptr);
      ASSERT_GT(ps->ParticleCount(), 0);
      for (const Particle& p : ps->Particles()) EXPECT_EQ(p.startColor, PINK);
      ++shards;
    }
    EXPECT_EQ(shards, 1);
  }
}

struct FanCase {
  const char* name;
  float rotation;
  Vec2 wallAt;  // centre of a 1 x 4 wall (turned with the fan); far away for none
  float length;
};

TEST(Pipe, ColumnReachesTheFirstObstacle) {
  const FanCase cases[] = {
      {"a wall 3 units ahead", 0.0f, {3.5f, 0}, 3.0f},
      {"a wall 1.2 units above an upward fan", 90.0f, {0, 1.7f}, 1.2f},
      {"nothing ahead", 0.0f, {-50, 0}, 0.0f},
  };
  for (const FanCase& c : cases) {
    SCOPED_TRACE(c.name);
    ObjectScene level;
    Wall(level, c.wallAt, c.rotation == 0.0f ? Vec2{1, 4} : Vec2{4, 1});
    Pipe& pipe = Pipe::Create(*level.content, PipeDef{.position = {0, 0}, .rotation = c.rotation});
    level.Frames(2);
    EXPECT_NEAR(pipe.length, c.length, 1e-3f);
    ASSERT_NE(pipe.bc, nullptr);
    EXPECT_NEAR(pipe.bc->Size().y, 0.5f, 1e-6f);
    if (c.length > 0.0f) {
      EXPECT_NEAR(pipe.bc->Size().x, c.length, 1e-3f);
      EXPECT_NEAR(pipe.bc->Offset().x, c.length * 0.5f, 1e-3f);
    }
    ASSERT_NE(pipe.lightPS, nullptr);
    EXPECT_NEAR(pipe.lightPS->main.startLifetime.max, c.length * 0.2f, 1e-3f);
    EXPECT_FLOAT_EQ(pipe.rotateSpeed, 10.0f);
  }
}

TEST(Pipe, AirPushesABodyAlongTheColumnAndTheBladeTurns) {
  ObjectScene level;
  Wall(level, {4.5f, 0}, {1, 4});
  Pipe& pipe = Pipe::Create(*level.content, PipeDef{.position = {0, 0}, .power = 5});
  GameObject& probe = level.Probe("Block", {1, 0});
  level.Frames(1);
  const float blade = pipe.blade->LocalRotation();
  level.Frames(6);
  // Away from the fan along its axis, and 2 x power degrees of blade per frame.
  EXPECT_GT(probe.GetComponent<Rigidbody2D>()->Velocity().x, 1.0f);
  EXPECT_NEAR(probe.GetComponent<Rigidbody2D>()->Velocity().y, 0.0f, 1e-3f);
  EXPECT_NEAR(pipe.blade->LocalRotation() - blade, 60.0f, 1e-3f);
}

// The column ends on the face of the body it blows at, and follows that body as it moves: the
// body must still be pushed. Boxes dropped into an upward fan are stopped and carried up.
TEST(Pipe, UpwardFanCatchesABoxFallingIntoIt) {
  for (const bool starBox : {false, true}) {
    SCOPED_TRACE(starBox ? "a star box" : "a small block");
    ObjectScene level;
    PhysicsWorld::Of(level.scene).SetGravity({0, -9.81f});
    Pipe::Create(*level.content, PipeDef{.position = {0, 0}, .rotation = 90.0f, .power = 5});
    GameObject& box = starBox ? StarBox::Create(*level.content, StarBoxDef{.position = {0, 2}}).GetGameObject()
                              : level.Probe("Block", {0, 2});
    level.Frames(120);
    // 10 N against the weight of a box of at most a quarter kilogram: it has gone up.
    EXPECT_GT(box.GetTransform().Position().y, 2.0f);
  }
}

}  // namespace
}  // namespace inkleap
