#pragma once
// The seven-day reward: at the first start of the game on a new calendar day (a new player's first
// day is not one: the cycle starts the day after the first launch) the panel opens on
// the next day of a seven-day cycle (1, 2, ... 7, 1 ...; a day missed does not restart it) and,
// a second later, grants that day's reward. Days are whole calendar dates of the device's clock:
// the next one is due on any later date (a month later on the same day of the month too), never
// on the same date or an earlier one (a clock set back gets nothing).

#include <array>

#include "platform/core/Handle.h"
#include "platform/services/DateTime.h"
#include "retention/LevelInputHold.h"
#include "shop/CoinCounter.h"
#include "ui/Panel.h"

namespace inkleap {

class Canvas;
class CoinPanel;
class GameObject;
class Reward;

class DailyRewardController : public Panel {
 public:
  // The one controller (the first created), or null.
  inline static DailyRewardController* Instance = nullptr;

  // Seconds between the panel's opening and the grant.
  static constexpr float CLAIM_DELAY_SECONDS = 1.0f;
  // The title of today's card.
  static constexpr std::string_view TODAY_TITLE = "ToDAY";

  // The coins in hand, where the day's coins fly.
  Handle<CoinPanel> coinCounter;
  // The seven day cards, day 1 first (each with a Reward and an Animator).
  std::array<Handle<Reward>, 7> listDaily;
  // The day of the cycle on show, 1..7 (0 before the first reward).
  int currentDaily = 0;

  // The app root's check at start: opens the panel and grants the day when a new date has come.
  void CheckDailyActive();
  // Music paused, registered with the back key, shown, the cards drawn (and today's claimed).
  void Active() override;
  void Init() override;
  // Closed (its button, or the back key), music back.
  void Close() override;
  void OnBack() override;
  void Deactive() override;
  // A second from now, grants day `day`'s reward (1..7; any other day grants nothing).
  void ClaimReward(int day);

  std::string_view ClassName() const override { return "DailyRewardController"; }

  // Whether `now` is a later calendar date than `last` (both local).
  static bool IsNewDay(const DateTime& last, const DateTime& now);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void Grant(int day);

  LevelInputHold input_;
  FlightTarget flights_;
  // The day whose grant waits for its second (0: none): it is granted at once if the game goes.
  int pendingDay_ = 0;
};

// Builds the hidden panel "DailyRewardController" on `canvas`.
DailyRewardController& CreateDailyRewardController(Canvas& canvas);

}  // namespace inkleap
