/*
 * Follows the daily challenge from the first day's opening to the next, on a scripted clock. The
 * manager counts down to the opening of the selected day and writes the time left to that day's
 * button. Finishing a day stores the next opening a day later, and UnlockLevel moves the selection
 * on. SetUp has to come first, and frames must then run for the countdown to move.
 */
#include <gtest/gtest.h>

#include "game/retention/RetentionTestScene.h"
#include "platform/ui/Text.h"
#include "retention/DailyChallengeLevelButton.h"
#include "retention/DailyChallengeManager.h"
#include "retention/LocalNotificationManager.h"
#include "retention/TimeFromToGoogle.h"

namespace inkleap {
namespace {

TEST(DailyChallenge, WritesTheTimeLeftAsHoursMinutesSeconds) {
  // 3725 s is 1 x 3600 + 2 x 60 + 5. A full day stays 24:00:00 instead of wrapping to zero.
  const struct {
    int seconds;
    const char* text;
  } cases[] = {{0, "00:00:00"}, {3725, "01:02:05"}, {35999, "09:59:59"}, {36000, "10:00:00"}, {86400, "24:00:00"}};
  for (const auto& c : cases) EXPECT_EQ(DailyChallengeManager::TimeText(c.seconds), c.text) << c.seconds;
}

// Three day buttons (without their pictures) and the manager, on the retention test scene.
struct DailyScene : test::RetentionScene {
  // The time source is created before the manager that counts with it, and the last line runs one
  // frame so that the components are started before a test calls SetUp.
  DailyScene() {
    scene->CreateObject("TimeFromToGoogle").AddComponent<TimeFromToGoogle>();
    manager = &scene->CreateObject("DailyChallengeManager").AddComponent<DailyChallengeManager>();
    for (int day = 1; day <= 3; ++day) {
      GameObject& object = scene->CreateObject("Level " + std::to_string(day));
      DailyChallengeLevelButton& button = object.AddComponent<DailyChallengeLevelButton>();
      GameObject& time = scene->CreateObject("Time", &object);
      button.timeText = &time.AddComponent<Text>();
      button.timePanel = &time;
      button.SetUp(LevelData{day, GameMode::challenge, nullptr}, nullptr, Color::White(), GameMode::challenge);
      // Links the day before to this one; the third day ends the chain.
      if (!days.empty()) days.back()->next = &button;
      days.push_back(&button);
      manager->buttons.push_back(&button);
    }
    Frame();
  }
  void Seconds(double s) {
    for (double t = 0; t < s; t += 1.0 / 60) Frame();
  }
  DailyChallengeManager* manager = nullptr;
  std::vector<DailyChallengeLevelButton*> days;
};

TEST(DailyChallenge, DayOneIsReadyAtOnceThenEachDayWaitsADay) {
  DailyScene world;
  world.manager->SetUp();
  world.Seconds(1.1);
  EXPECT_TRUE(world.days[0]->canPlay);
  EXPECT_LT(world.days[0]->timeLeft, 1);

  PrefInfo::SetLevelFinished(1, GameMode::challenge);
  PrefInfo::SetTotalUnlockedLevel(1, GameMode::challenge);
  world.manager->UnlockLevel(LevelData{1, GameMode::challenge, nullptr});
  world.Seconds(1.1);
  EXPECT_EQ(world.manager->currentSelectedButton, world.days[1]);
  EXPECT_FALSE(world.days[1]->canPlay);
  // The opening lies 86400 s after the finish and 1.1 s have run since. The seconds depend on
  // where the frames fall, so the text is compared as far as the minutes.
  EXPECT_NEAR(world.days[1]->timeLeft, 86399, 2);
  EXPECT_EQ(world.days[1]->timeText->GetText().substr(0, 5), "23:59");

  // The device clock set three days ahead moves nothing; a day passing opens day 2.
  world.clock.Set(world.clock.LocalNow().AddSeconds(3 * 86400.0));
  world.Seconds(1.1);
  EXPECT_FALSE(world.days[1]->canPlay);
  // Unlike Set, this counts as time that really passed, so the 86399 s left run out.
  world.clock.AdvanceSeconds(86400);
  world.Seconds(1.1);
  EXPECT_TRUE(world.days[1]->canPlay);
  // Past the opening the countdown rests until the next day is finished.
  world.Seconds(2.1);
  // A negative time left is the resting state, not a countdown still to be shown.
  EXPECT_LT(world.manager->timeLeft, 0);
}

TEST(DailyChallenge, AStoredOpeningMoreThanADayAheadIsBroughtBackToADay) {
  DailyScene world;
  PrefInfo::SetLevelFinished(1, GameMode::challenge);
  PrefInfo::SetTotalUnlockedLevel(1, GameMode::challenge);
  // Finished under a clock a week ahead.
  PrefInfo::SetNextLevelTime(world.clock.UtcNow().AddSeconds(8 * 86400.0));
  world.manager->SetUp();
  world.Seconds(1.1);
  // A finish puts the opening one day ahead, so a clock a week fast stores eight days. The lower
  // bound shows that the wait is cut to a day and not dropped: about 86399 s should be left.
  EXPECT_LE(world.manager->timeLeft, 86400);
  EXPECT_GT(world.manager->timeLeft, 86000);
}

}  // namespace
}  // namespace inkleap
