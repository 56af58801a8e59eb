/*
 * Exercises the result panel first in the HUD's test scene and then in a full game scene. The
 * panel is opened with Active and filled with SetUp, after which the medals pop in over time, so
 * the tests advance frames and look at what is shown at chosen moments. The store is checked as
 * well, since SetUp also records the result. The flow test clicks the real button to see that
 * leaving the panel loads just one next level.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "game/hud/HudTestScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene/Controller.h"
#include "scene/GameScene.h"
#include "support/HeadlessEngine.h"

namespace inkleap::test {
namespace {

// The congratulation lines for `medals`, upper case.
std::vector<std::string> CongratLines(int medals) {
  // `medals` must be at least 1, because the table is indexed by medals - 1. Callers handle 0
  // themselves.
  std::vector<std::string> lines;
  for (std::string_view line : Controller::congratTexts[medals - 1]) {
    std::string upper(line);
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    lines.push_back(upper);
  }
  return lines;
}

// Counts active medal objects only. Scale and alpha are not looked at, so a medal still growing
// counts as shown.
int ShownMedals(const ResultPanel& panel) {
  int shown = 0;
  for (const auto& medal : panel.medalImages2) shown += medal->GetGameObject().ActiveSelf() ? 1 : 0;
  return shown;
}

struct MedalCase {
  int medals;
  int stored;  // medals the level had before
};

// The store must end with the larger of the new and the earlier medals: 3 over 1 gives 3, and 2
// over 3 stays 3. With 0 medals the level is still marked passed.
TEST(ResultPanelTest, PopsTheMedalsInWithALineForTheirCount) {
  for (const MedalCase c : {MedalCase{1, 0}, MedalCase{2, 0}, MedalCase{3, 1}, MedalCase{0, 0}, MedalCase{2, 3}}) {
    SCOPED_TRACE(testing::Message() << c.medals << " medals over " << c.stored);
    HudScene s;
    if (c.stored > 0) {
      PrefInfo::SetTotalStarForLevel(4, c.stored, GameMode::normal);
      PrefInfo::SetLevelPassed(4, GameMode::normal);
    }
    s.result->Active();
    s.result->SetUp(4, c.medals);
    EXPECT_FALSE(s.hud->canPress);
    EXPECT_EQ(s.result->levelText->GetText(), "level 4");
    if (c.medals == 0) {
      EXPECT_EQ(s.result->congratText->GetText(), "Try again later");
    } else {
      EXPECT_THAT(CongratLines(c.medals), testing::Contains(s.result->congratText->GetText()));
    }
    EXPECT_EQ(ShownMedals(*s.result), 0) << "the medals wait before popping in";
    s.Wait(2);
    EXPECT_EQ(ShownMedals(*s.result), c.medals);
    for (int i = 0; i < c.medals; ++i) {
      EXPECT_FLOAT_EQ(s.result->medalImages2[i]->GetTransform().LocalScale().x, 1.0f);
      EXPECT_FLOAT_EQ(s.result->medalImages2[i]->Alpha(), 1.0f);
    }
    // The store keeps the best result and marks the level passed.
    EXPECT_EQ(PrefInfo::GetTotalStarForLevel(4, GameMode::normal), std::max(c.medals, c.stored));
    EXPECT_NE(PrefInfo::IsLevelPassed(4, GameMode::normal), 0);
  }
}

TEST(ResultPanelTest, RetryWhileMedalsPopStopsTheRestAndActsOnce) {
  HudScene s;
  s.result->Active();
  s.result->SetUp(4, 3);
  // Long enough for the first of the three medals and too short for the second, so Retry falls in
  // the middle of the sequence.
  s.Wait(0.85);
  ASSERT_EQ(ShownMedals(*s.result), 1);
  // A retry takes one off countHint, so its value shows how many of the presses took effect.
  const int retriesLeft = s.controller->countHint;
  s.result->Retry();
  s.result->Retry();
  EXPECT_EQ(s.controller->countHint, retriesLeft - 1) << "a double press retries once";
  EXPECT_TRUE(s.result->press);
  s.Wait(1);
  EXPECT_FALSE(s.result->IsActive());
  EXPECT_EQ(ShownMedals(*s.result), 1) << "no medal pops after leaving";
}

TEST(ResultPanelTest, CleanArmsTheButtonsAndHidesTheMedals) {
  HudScene s;
  s.result->Active();
  s.result->SetUp(4, 3);
  s.Wait(2);
  s.result->Retry();
  // Called straight after Retry, with no frame between, so it has to undo a press that is still
  // under way.
  s.result->Clean();
  EXPECT_TRUE(s.result->canPress);
  EXPECT_FALSE(s.result->press);
  EXPECT_EQ(ShownMedals(*s.result), 0);
}

// The game scene over three plain normal levels.
class ResultFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameSceneOptions options;
    options.levelsFolder = INKLEAP_RESULT_LEVELS;
    options.startLevel = LevelData{2, GameMode::normal, nullptr};
    Result<void> built = BuildGameScene(engine_->GetScene(), options);
    ASSERT_TRUE(built.Ok()) << built.ErrorMessage();
    Seconds(1.5);
    ASSERT_NE(GameController::Instance, nullptr);
    ASSERT_EQ(GameController::Instance->selectedLevelData.level, 2);
  }
  void Seconds(double seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame: 1.5 seconds give 90.5, cut to 90
    // frames.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine_->Frame(1.0 / 60.0);
  }

  HeadlessEngine engine_;
};

TEST_F(ResultFlowTest, ADoublePressOfNextGoesOnOneLevel) {
  ResultPanel& panel = *ResultPanel::Instance;
  panel.Active();
  panel.SetUp(2, 3);
  Seconds(0.5);
  Button* next = panel.GetGameObject().Find("Card/NextLevel")->GetComponent<Button>();
  ASSERT_NE(next, nullptr);
  next->Click();
  // Comes before another frame runs, so the panel itself has to ignore the second click.
  next->Click();
  Seconds(1.5);
  // A second call would have left level 3, the last one, for the menu.
  EXPECT_EQ(GameController::Instance->selectedLevelData.level, 3);
  EXPECT_TRUE(GameController::Instance->GetGameObject().ActiveSelf());
  EXPECT_FALSE(panel.IsActive());
}

}  // namespace
}  // namespace inkleap::test
