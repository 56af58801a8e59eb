#pragma once
// The daily challenge: one level a day, each opening Controller::dailyWaitTime hours after the
// previous one was finished, on the network clock (TimeFromToGoogle). The manager keeps the time
// the next day opens, counts down to it once a second on the day's button, moves on to the next
// day when a day is finished, and schedules the notice that announces it (notification 999).
//
// The stored next-opening time is never trusted beyond the wait itself: one more than a day ahead
// of the trusted time (a clock that was far ahead when the day was finished) is brought back to a
// day from now. The countdown reads the clock without ever waiting for it.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/services/DateTime.h"
#include "progress/GameTypes.h"

namespace inkleap {

class LevelButton;

class DailyChallengeManager : public Component {
 public:
  // The notice of the next day.
  static constexpr std::string_view NOTICE_TITLE = "Today challenge is available";
  static constexpr std::string_view NOTICE_MESSAGE = "Beat the level and earn hints!!";
  // The hour a notice due in the night is moved to.
  static constexpr int NOTICE_MORNING_HOUR = 9;

  // The day buttons, in day order (the level grid's, for the daily mode).
  std::vector<LevelButton*> buttons;
  // The trusted time at set-up, and when the next day opens (kind Utc).
  DateTime initTime;
  DateTime nextTime;
  // The button of the day to play next: the countdown shows on it.
  LevelButton* currentSelectedButton = nullptr;
  // The last countdown, whole seconds (truncated toward zero); starts at 0.
  int timeLeft = 0;
  // Set-up has run (the menu sets the manager up when the daily challenge is first opened).
  bool isInit = false;
  bool IsInit() const { return isInit; }

  // Prepares the countdown (once): the next day's time, the day to play, the notice.
  void SetUp();
  // One countdown step on `button`.
  void Count(LevelButton* button);
  // A daily level was finished for the first time: the next day opens in 24 hours.
  void UnlockLevel(const LevelData& levelData);
  // Schedules the notice of the next day; only `currentTime` (the trusted time) is used.
  void SetNotification(const DateTime& now, const DateTime& currentTime);
  // `timeLeft` as HH:MM:SS.
  std::string GetTimeLeft() const;

  // `seconds` as HH:MM:SS (the hours without a leading zero from 10 on): 3725 is 01:02:05.
  static std::string TimeText(int seconds);

 protected:
  void OnDestroy() override;

 private:
  // Repeats Count once a second while there is a day to count down to.
  Routine Counter();
  void StartCounter();
  // The grid's daily buttons, from the menu.
  std::vector<LevelButton*> GridButtons() const;

  RoutineId counter_ = 0;
};

}  // namespace inkleap
