/*
 * Runs the daily reward panel through a series of launches on a scripted clock and checks the
 * stock after them. CheckDailyActive compares the launch date with the last reward and moves the
 * day on, and the coins, hints and skips follow about a second later. Destroying the controller
 * within that second must pay them too.
 */
#include <gtest/gtest.h>

#include "game/retention/RetentionTestScene.h"
#include "retention/DailyRewardController.h"

namespace inkleap {
namespace {

TEST(DailyReward, SevenDaysAcrossAMonthAndAGapPayTheTable) {
  test::RetentionScene world;
  DailyRewardController& daily = CreateDailyRewardController(*world.canvas);
  world.Frame();
  const struct {
    DateTime launch;
    int day;
    int coins, hints, skips;  // in stock after the launch
    const char* why;
  } launches[] = {
      {DateTime::Local(2026, 1, 1, 12, 0, 0), 0, 200, 1, 1, "the first launch ever: a new player's first day"},
      {DateTime::Local(2026, 1, 2, 8, 0, 0), 1, 250, 1, 1, "the next day: day 1"},
      {DateTime::Local(2026, 1, 30, 9, 0, 0), 2, 250, 2, 1, "four weeks later: the cycle goes on"},
      {DateTime::Local(2026, 1, 31, 23, 0, 0), 3, 350, 2, 1, "the next day"},
      {DateTime::Local(2026, 2, 1, 0, 30, 0), 4, 350, 2, 2, "Jan 31 -> Feb 1 is the next day"},
      {DateTime::Local(2026, 2, 1, 18, 0, 0), 4, 350, 2, 2, "the same date again: nothing"},
      {DateTime::Local(2026, 2, 2, 10, 0, 0), 5, 550, 2, 2, "day 5"},
      {DateTime::Local(2026, 2, 3, 10, 0, 0), 6, 950, 2, 2, "day 6"},
      {DateTime::Local(2026, 2, 4, 10, 0, 0), 7, 1450, 4, 4, "day 7: 500 coins, 2 hints, 2 skips"},
      {DateTime::Local(2026, 3, 4, 10, 0, 0), 1, 1500, 4, 4, "a month later, the same day of the month: day 1"},
      {DateTime::Local(2026, 3, 3, 10, 0, 0), 1, 1500, 4, 4, "a clock set back a day: nothing"},
  };
  // The launches share one store, so the totals add up from row to row: day 3 brings 250 coins to
  // 350, and day 7 brings 950 to 1450. A wrong grant therefore shows in the later rows as well.
  for (const auto& l : launches) {
    world.clock.Set(l.launch);
    daily.CheckDailyActive();
    // 70 frames are about 1.17 s, just past the delay.
    for (int i = 0; i < 70; ++i) world.Frame();  // the grant comes a second after the panel opens
    SCOPED_TRACE(l.why);
    EXPECT_EQ(PrefInfo::GetCurrentDaily(), l.day);
    EXPECT_EQ(PrefInfo::GetCoin(), l.coins);
    EXPECT_EQ(PrefInfo::GetTotalHint(), l.hints);
    EXPECT_EQ(PrefInfo::GetTotalSkip(), l.skips);
    if (daily.IsActive()) daily.Close();
    for (int i = 0; i < 30; ++i) world.Frame();
  }
}

TEST(DailyReward, AGameClosedWithinTheSecondStillGetsItsReward) {
  test::RetentionScene world;
  DailyRewardController& daily = CreateDailyRewardController(*world.canvas);
  world.Frame();
  // The scene's clock stands at 10 March, 20:00, so the last reward was the day before and day 1
  // is due, worth 50 coins.
  PrefInfo::SetLastDailyReward(DateTime::Local(2026, 3, 9, 20, 0, 0));
  daily.CheckDailyActive();
  world.Frame();
  EXPECT_EQ(PrefInfo::GetCoin(), 200);
  // Destroys the controller while the grant is still pending, which takes the balance from 200 to
  // 250.
  world.scene->Clear();
  EXPECT_EQ(PrefInfo::GetCoin(), 250);
}

}  // namespace
}  // namespace inkleap
