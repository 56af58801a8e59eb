#pragma once
// A small physics scene for the level objects: a level object carrying a stand-in level map that
// records what it hears, zero gravity (bodies stay where a test puts them) and 1/60 s frames.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "objects/Block.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "play/GameLayers.h"
#include "play/LevelMap.h"
#include "theme/SceneTheme.h"

namespace inkleap::test {

// A level map that only records the reports of the level's objects.
class RecordingLevelMap : public LevelMap {
 public:
  explicit RecordingLevelMap(int mode = 1) : mode_(mode) {}
  bool CanSlice() override { return true; }
  void SetRequirement() override {}
  void DoSlice() override {}
  void Check() override { ++checks; }
  void OnClean() override {}
  void OnBlockDetroyed(Block& block, float mass) override { drops.push_back({block.type, mass}); }
  void OnStarBoxDestroyed(StarBox&) override { ++starBoxes; }
  int ModeNumber() const override { return mode_; }

  struct Drop {
    BlockType type;
    float percent;
  };
  int checks = 0;
  int starBoxes = 0;
  std::vector<Drop> drops;

 private:
  int mode_;
};

struct ObjectScene {
  static constexpr double FRAME = 1.0 / 60.0;

  explicit ObjectScene(int mode = 1) {
    PhysicsWorld& world = PhysicsWorld::Of(scene);
    ConfigureGameLayers(world);
    world.SetGravity({0, 0});
    GameObject& level = scene.CreateObject("Level");
    map = &level.AddComponent<RecordingLevelMap>(mode);
    content = &scene.CreateObject("map0", &level);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Tick(FRAME);
  }
  // Runs frames for about `seconds`.
  void Wait(double seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5)); }
  // Runs frames until `done` holds, at most `seconds`; false when it never did.
  template <class Pred>
  bool WaitUntil(Pred done, double seconds = 3.0) {
    for (int i = 0; i < static_cast<int>(seconds / FRAME); ++i) {
      if (done()) return true;
      scene.Tick(FRAME);
    }
    return done();
  }

  // A body under the content at `position` with a small box collider, tagged `tag`, on the block
  // layer; its components are added by the caller through `object`.
  GameObject& Probe(std::string tag, Vec2 position, BodyType type = BodyType::Dynamic) {
    GameObject& object = scene.CreateObject("Probe", content);
    object.SetTag(std::move(tag));
    object.SetLayer(layers::BLOCK);
    object.GetTransform().SetLocalPosition(position);
    object.AddComponent<Rigidbody2D>(type);
    object.AddComponent<BoxCollider2D>(Vec2{0.2f, 0.2f});
    return object;
  }

  Scene scene{3};
  RecordingLevelMap* map = nullptr;
  GameObject* content = nullptr;
};

// The shipped theme as the scene's theme.
class ShippedTheme {
 public:
  explicit ShippedTheme(Scene& scene) {
    Result<ThemeColors> theme = LoadThemeColors(DefaultThemeDirectory());
    EXPECT_TRUE(theme.Ok());
    SceneTheme& sceneTheme = scene.CreateObject("SceneTheme").AddComponent<SceneTheme>();
    if (theme.Ok()) sceneTheme.colors = std::move(theme).Value();
  }
};

}  // namespace inkleap::test
