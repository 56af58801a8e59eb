#pragma once
// A headless engine running the game scene over the fixture levels of tests/fixtures/levels/scene.

#include <gtest/gtest.h>

#include <optional>

#include "platform/runtime/Engine.h"
#include "platform/ui/UiDriver.h"
#include "scene/GameScene.h"
#include "scene/LevelOnScreen.h"
#include "support/HeadlessEngine.h"

namespace inkleap::test {

// The fixture catalogue: normal 1 (tutorial), normal 2, hardest 1.
inline std::filesystem::path SceneLevels() { return INKLEAP_SCENE_LEVELS; }

class GameSceneFixture : public ::testing::Test {
 protected:
  // Builds the game scene; `start`: the level start-up enters.
  void Build(std::optional<LevelData> start = std::nullopt) {
    GameSceneOptions options;
    options.levelsFolder = SceneLevels();
    options.startLevel = start;
    Result<void> built = BuildGameScene(engine_->GetScene(), options);
    ASSERT_TRUE(built.Ok()) << built.ErrorMessage();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine_->Frame(1.0 / 60.0);
  }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
  // Taps the shown button `label`; false when there is none.
  bool Tap(const char* label) {
    std::optional<UiTapTarget> target = FindTapTarget(engine_->GetScene(), label);
    if (!target) return false;
    engine_->Scripted().Tap(target->screenPosition);
    Frames(2);
    return true;
  }

  HeadlessEngine engine_;
};

}  // namespace inkleap::test
