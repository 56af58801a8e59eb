#pragma once
// The game scene, headless, over the levels of tests/game/hints/levels (normal 1 and 2: two stars
// and one solution line; challenge 1: two stars and three solution lines), with what the hint tests
// read and press.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "app/GameCommands.h"
#include "app/Script.h"
#include "app/ScriptDriver.h"
#include "hints/Hint.h"
#include "platform/ads/AdNetwork.h"
#include "platform/core/Scene.h"
#include "platform/runtime/Engine.h"
#include "platform/ui/UiDriver.h"
#include "play/GameController.h"
#include "play/GameUI.h"
#include "play/LevelMap.h"
#include "progress/PrefInfo.h"
#include "scene/GameScene.h"
#include "scene/LevelOnScreen.h"
#include "support/HeadlessEngine.h"

namespace inkleap::test {

inline std::filesystem::path HintLevels() { return INKLEAP_HINT_LEVELS; }

class HintScene : public ::testing::Test {
 protected:
  // Builds the game in `start` and runs until the level takes strokes.
  void Enter(LevelData start, std::filesystem::path levels = HintLevels(), bool dev = false) {
    GameSceneOptions options;
    options.levelsFolder = std::move(levels);
    options.startLevel = start;
    options.dev = dev;
    Result<void> built = BuildGameScene(engine_->GetScene(), options);
    ASSERT_TRUE(built.Ok()) << built.ErrorMessage();
    WaitUntilReady();
  }
  // Runs until the level takes strokes, closing a message in the way as a player would.
  void WaitUntilReady() {
    for (int i = 0; i < 600 && !LevelTakesStrokes(engine_->GetScene()); ++i) {
      Frames(1);
      if (MessageBoxShown() && i % 30 == 29) Tap("Close");
    }
    ASSERT_TRUE(LevelTakesStrokes(engine_->GetScene())) << "the level never took strokes";
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine_->Frame(1.0 / 60.0);
  }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
  // Taps the shown button `label` once it can be tapped and holds still (a panel popping in
  // takes a moment), and lets the tap land; false when there is none within a second.
  bool Tap(const char* label) {
    std::optional<UiTapTarget> target = FindTapTarget(engine_->GetScene(), label);
    for (int i = 0; i < 60; ++i) {
      Frames(1);
      std::optional<UiTapTarget> now = FindTapTarget(engine_->GetScene(), label);
      const bool still = now && target && now->reachable && now->screenPosition == target->screenPosition;
      target = now;
      if (still) break;
    }
    if (!target) return false;
    engine_->Scripted().Tap(target->screenPosition);
    Frames(2);
    return true;
  }
  // Presses the back key once a panel that just opened has settled.
  void PressBack() {
    Seconds(0.5);
    engine_->Scripted().Back();
    Frames(2);
  }
  // Runs driver commands (the game's too) on the running game; the exit code.
  int Run(const char* text) {
    std::ostringstream out, err;
    ScriptDriver driver(*engine_, out, err);
    RegisterGameCommands(driver, [] { return Result<void>(Error{"this test does not restart the game"}); });
    const int code = driver.Run(ParseScript(text).Value());
    EXPECT_EQ(code, 0) << err.str();
    return code;
  }
  // Answers the pending rewarded video: watched to its end, or closed early.
  void AnswerVideo(bool watched) {
    IAdNetwork* ads = engine_->GetScene().Services().Find<IAdNetwork>();
    ASSERT_NE(ads, nullptr);
    const Result<void> answered = watched ? ads->CompletePending() : ads->ClosePending();
    ASSERT_TRUE(answered.Ok()) << answered.ErrorMessage();
    Frames(3);
  }

  LevelMap& Map() {
    LevelMap* map = GameController::Instance ? GameController::Instance->CurrentLevelMap() : nullptr;
    EXPECT_NE(map, nullptr);
    return *map;
  }
  GameUI& Hud() { return *GameController::Instance->ui; }
  // How many of the level's lines are shown.
  int ShownLines() {
    int shown = 0;
    for (const Handle<Hint>& line : Map().hint) shown += line && line->IsShown() ? 1 : 0;
    return shown;
  }

  HeadlessEngine engine_;
};

}  // namespace inkleap::test
