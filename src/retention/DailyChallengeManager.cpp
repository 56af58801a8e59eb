/*
 * Runs the countdown to the next daily level and schedules its notification. SetUp picks the
 * button after the finished days and reads the opening time; Counter then passes the remaining
 * seconds to that button about once a second. UnlockLevel moves the opening time one wait ahead
 * and the selection to the next button, which a running Counter picks up by itself.
 */
#include "retention/DailyChallengeManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "menu/LevelButton.h"
#include "menu/LevelButtonManager.h"
#include "menu/MenuController.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Clock.h"
#include "progress/PrefInfo.h"
#include "retention/LocalNotificationManager.h"
#include "retention/NightHours.h"
#include "retention/TimeFromToGoogle.h"
#include "scene/Controller.h"

namespace inkleap {

namespace {

constexpr double WAIT_SECONDS = Controller::dailyWaitTime * 3600.0;

}  // namespace

std::string DailyChallengeManager::TimeText(int t) {
  // For 3725 the parts are 1, 62 - 60 = 2 and 3725 - 3720 = 5, giving "01:02:05".
  const int hours = t / 3600;
  const int minutes = t / 60 - hours * 60;
  const int seconds = t - (t / 60) * 60;
  char text[32];
  std::snprintf(text, sizeof text, "%s%d:%s%d:%s%d", t < 36000 ? "0" : "", hours, minutes < 10 ? "0" : "", minutes,
                seconds < 10 ? "0" : "", seconds);
  return text;
}

std::string DailyChallengeManager::GetTimeLeft() const { return TimeText(timeLeft); }

std::vector<LevelButton*> DailyChallengeManager::GridButtons() const {
  const MenuController* menu = MenuController::Instance;
  const LevelButtonManager* grid = menu ? menu->levelButtonManager.Get() : nullptr;
  if (!grid) return {};
  return grid->buttons[static_cast<size_t>(ModeValue(GameMode::challenge))];
}

void DailyChallengeManager::SetUp() {
  const DateTime now = DailyNow(*this);
  if (isInit) return;
  if (buttons.empty()) buttons = GridButtons();
  if (buttons.empty()) return;  // no grid yet: set up when the menu opens the mode
  const int finished = PrefInfo::GetTotalUnlockedLevel(GameMode::challenge);
  const int last = static_cast<int>(buttons.size()) - 1;
  // With 3 days finished, index 3 is day 4. With all finished it stays on the last button, and the
  // unlocked check below keeps the counter from starting.
  const int index = std::clamp(finished, 0, last);
  currentSelectedButton = buttons[static_cast<size_t>(index)];
  if (finished == 0) PrefInfo::SetNextLevelTime(now);  // day 1 opens at once
  initTime = now;
  nextTime = PrefInfo::GetNextLevelTime(now);
  // Never more than one wait ahead: a day finished under a clock far ahead opens a day from now.
  if (DateTime::SecondsBetween(now, nextTime) > WAIT_SECONDS) {
    nextTime = now.AddSeconds(WAIT_SECONDS);
    PrefInfo::SetNextLevelTime(nextTime);
  }
  if (!PrefInfo::IsThisLevelUnlocked(index + 1, GameMode::challenge)) {
    StartCounter();
    // Every start cancels every notice: the next day's comes back from the stored time.
    if (nextTime > now) SetNotification(now, now);
  }
  isInit = true;
}

void DailyChallengeManager::StartCounter() {
  // A second routine would refresh the button twice a second; the running one rereads
  // currentSelectedButton on each pass.
  if (counter_ != 0) return;
  counter_ = StartRoutine(Counter());
}

Routine DailyChallengeManager::Counter() {
  while (currentSelectedButton) {
    Count(currentSelectedButton);
    co_await RealSeconds(1.0f);
  }
  counter_ = 0;
}

void DailyChallengeManager::Count(LevelButton* button) {
  if (timeLeft < 0 || !button) return;
  const double left = DateTime::SecondsBetween(DailyNow(*this), nextTime);
  // Fractions are cut towards zero: 59.8 gives 59 and -0.4 gives 0. Later values become -1, which
  // the button gets once before the check above ends further refreshes. The upper bound keeps a
  // clock set back from showing more than one wait.
  timeLeft = static_cast<int>(std::clamp(std::trunc(left), -1.0, WAIT_SECONDS));
  button->RefreshTimer(timeLeft);
}

void DailyChallengeManager::UnlockLevel(const LevelData&) {
  const DateTime now = DailyNow(*this);
  nextTime = now.AddSeconds(WAIT_SECONDS);
  PrefInfo::SetNextLevelTime(nextTime);
  // A finished count may have left -1 here, which would make Count skip the next day's button.
  timeLeft = 0;
  if (currentSelectedButton) currentSelectedButton = currentSelectedButton->next;
  SetNotification(now, DailyNow(*this));
  if (currentSelectedButton) StartCounter();
}

void DailyChallengeManager::SetNotification(const DateTime&, const DateTime& currentTime) {
  const IClock* clock = GetScene().Services().Find<IClock>();
  LocalNotificationManager* notifications = LocalNotificationManager::Instance;
  if (!clock || !notifications) return;
  // Reads nextTime, so callers set it first; an opening already past counts as no delay.
  const double spanMinutes = std::max(0.0, DateTime::SecondsBetween(currentTime, nextTime)) / 60.0;
  const DateTime fire = clock->LocalNow().AddSeconds(spanMinutes * 60.0);
  const double extra = MinutesOutOfNight(fire, NOTICE_MORNING_HOUR);
  if (!notifications->Cancel(LocalNotificationManager::DAILY_CHALLENGE_ID)) DebugLog("CANCEL ERROR 4104124");
  notifications->Set(LocalNotificationManager::DAILY_CHALLENGE_ID, spanMinutes + extra, NOTICE_TITLE, NOTICE_MESSAGE,
                     Color::White());
}

void DailyChallengeManager::OnDestroy() { counter_ = 0; }

}  // namespace inkleap
