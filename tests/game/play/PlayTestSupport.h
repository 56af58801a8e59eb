#pragma once
// A real scene for level play: a preference store bound to the progress store, physics layers,
// level files written from LevelFile structs into a scratch catalogue, and frame stepping.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PreferenceStore.h"
#include "play/DataLoader.h"
#include "play/GameController.h"
#include "play/GameLayers.h"
#include "play/LevelGenerator.h"
#include "play/LevelMap.h"
#include "play/IOnLevelFinished.h"
#include "play/format/LevelCatalogue.h"
#include "play/format/LevelFile.h"
#include "play/format/LevelFileIO.h"
#include "progress/PrefInfo.h"
#include "support/TestSupport.h"

namespace inkleap::test {

// A level map's listener that keeps every win it hears of.
struct WinLog : IOnLevelFinished {
  void OnFinished(LevelMap&, int totalStar) override { medals.push_back(totalStar); }
  std::vector<int> medals;
};

// A draw area and one hint line: what every level needs.
inline LevelFile BaseLevel() {
  LevelFile level;
  level.description = "a level for the play tests";
  level.content.drawAreas.push_back(DrawAreaDef{.bounds = {-2.0f, 2.0f, 4.0f, 2.0f}});
  level.content.hints.push_back(HintLineDef{.number = 1, .points = {{-1.0f, 3.0f}, {1.0f, 3.0f}}});
  return level;
}

// Mode 1: `stars` stars on a row near the top, all needed.
inline LevelFile StarLevel(int stars = 1) {
  LevelFile level = BaseLevel();
  for (int i = 0; i < stars; ++i) level.content.stars.push_back(StarDef{.position = {-2.0f + i, 1.0f}});
  level.goal = Mode1Goal{.totalStar = stars};
  return level;
}

// Modes 3 and 4: one star box on the left, its delivery zone high on the right (it never gets
// there by itself), and for mode 4 three stars on the right.
inline LevelFile BoxLevel(int mode) {
  LevelFile level = BaseLevel();
  level.content.starBoxes.push_back(StarBoxDef{.position = {-2.0f, 0.0f}});
  level.content.goals.push_back(DeliverZoneDef{.position = {2.5f, 4.5f}});
  if (mode == 3) {
    level.goal = Mode3Goal{};
  } else {
    for (int i = 0; i < 3; ++i) level.content.stars.push_back(StarDef{.position = {2.0f, 1.0f + i}});
    level.goal = Mode4Goal{};
  }
  return level;
}

// Mode 2: drop `percent` of the Blue blocks' mass; one Blue and one Green block.
inline LevelFile DropLevel(int percent) {
  LevelFile level = BaseLevel();
  level.content.blocks.push_back(BlockDef{.type = BlockType::Blue, .position = {-1.0f, 0.0f}});
  level.content.blocks.push_back(BlockDef{.type = BlockType::Green, .position = {1.0f, 0.0f}});
  level.content.collector = CollectorDef{};
  level.goal = Mode2Goal{.totalMass = percent, .type = BlockType::Blue};
  return level;
}

class PlayTest : public ::testing::Test {
 protected:
  static constexpr double FRAME = 1.0 / 60.0;

  void SetUp() override {
    auto store = PreferenceStore::Open(dir_ / "prefs.sqlite3");
    ASSERT_TRUE(store.Ok()) << (store.Ok() ? "" : store.ErrorMessage());
    prefs_ = std::move(store).Value();
    PrefInfo::Use(prefs_.get());
    scene_ = std::make_unique<Scene>(7);
    scene_->Services().Provide<PreferenceStore>(prefs_.get());
    ConfigureGameLayers(PhysicsWorld::Of(*scene_));
  }

  void TearDown() override {
    scene_.reset();
    PrefInfo::Use(nullptr);
    prefs_.reset();
  }

  // Writes `level` as file `number` of `mode` ("normal", "hardest", "challenge").
  void WriteLevel(const std::string& mode, int number, const LevelFile& level) {
    const Result<void> valid = ValidateLevelFile(level, "test level", {.requireHints = true});
    ASSERT_TRUE(valid.Ok()) << valid.ErrorMessage();
    WriteText(mode, number, SerializeLevelFile(level));
  }
  void WriteText(const std::string& mode, int number, const std::string& text) {
    std::string name = std::to_string(number);
    name.insert(0, 3 - name.size(), '0');
    const std::filesystem::path folder = dir_ / "levels" / mode;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / (name + ".json")) << text;
  }
  // Scans the levels written so far and gives them to the scene.
  void UseLevels() {
    auto scanned = LevelCatalogue::Scan(dir_ / "levels");
    ASSERT_TRUE(scanned.Ok()) << (scanned.Ok() ? "" : scanned.ErrorMessage());
    levels_.emplace(std::move(scanned).Value());
    scene_->Services().Provide<LevelCatalogue>(&*levels_);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene_->Tick(FRAME);
  }
  // Runs frames for about `seconds`.
  void Wait(double seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5)); }

  // The level-play controller of the scene (and the level chains), shown and slid in.
  GameController& StartGame() {
    scene_->CreateObject("DataLoader").AddComponent<DataLoader>();
    game_ = &GameController::Create(*scene_);
    game_->Show();
    Wait(0.5);
    return *game_;
  }
  // The chained record of `level` of `mode`.
  const LevelData& Level(GameMode mode, int level) {
    const LevelData* data = DataLoader::Instance->Load()[static_cast<size_t>(ModeValue(mode))].Get(level);
    EXPECT_NE(data, nullptr) << "no level " << level;
    return *data;
  }
  // Sets `level` of `mode` up as the app root would, and lets it run a couple of frames.
  LevelMap& Enter(GameMode mode, int level) {
    game_->PrepareGame(Level(mode, level));
    Frames(2);
    LevelMap* map = game_->CurrentLevelMap();
    // A failure that ends the test (gtest reports the exception).
    if (!map || map->levelData.level != level) throw std::runtime_error("the level did not set up");
    return *map;
  }

  Scene& GetScene() { return *scene_; }
  PreferenceStore& Prefs() { return *prefs_; }

  ScratchDirectory dir_{"inkleap-play"};
  std::unique_ptr<PreferenceStore> prefs_;
  std::optional<LevelCatalogue> levels_;
  std::unique_ptr<Scene> scene_;
  GameController* game_ = nullptr;
};

}  // namespace inkleap::test
