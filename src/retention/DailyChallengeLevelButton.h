#pragma once
// A day of the daily challenge in its grid: "day N", and below it either "completed" (with the
// medals won), "READY", or the countdown to its opening; a players counter in the corner. A day
// still counting down answers a tap with the time left.

#include <string>

#include "menu/LevelButton.h"

namespace inkleap {

class DailyChallengeLevelButton : public LevelButton {
 public:
  // The counter shown when the app root has no figure for the day.
  static constexpr const char* DEFAULT_PLAYER_PASSED = "2433/5394";
  static constexpr std::string_view COMPLETED_TEXT = "<size=10><color=#434343>completed</color></size>";
  static constexpr std::string_view READY_TEXT = "<color=#FF8909>READY</color>";
  // The wait message.
  static constexpr std::string_view WAIT_HEADER = "This level will be available in";
  static constexpr std::string_view WAIT_FOOTER = "Come back later";

  Handle<Text> playerPassedTotalText, timeText, statusText;
  // The last countdown given to this button (0 when it never got one).
  int timeLeft = 0;
  Handle<GameObject> timePanel, statePanel;
  // A tap opens the level.
  bool canPlay = false;

  void SetUp(const LevelData& levelData, IOnButtonSelected* listenner, Color color, GameMode mode) override;
  void Active(int currentLevel) override;
  void Refresh(int currentLevel) override;
  void UpdatePlayerPassed(const std::string& total) override;
  void RefreshTimer(int timeLeft) override;
  void Select() override;

 protected:
  std::string LevelLabel(int number) const override { return "<size=10>day</size>\n" + std::to_string(number); }

 private:
  std::string PlayerPassedFigure() const;
  void ShowWaitMessage() const;
};

}  // namespace inkleap
