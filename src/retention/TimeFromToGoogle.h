#pragma once
// The network clock of the game: every daily-challenge time is read here. At start it asks the
// platform's network clock (a web server's Date header) for the time, without waiting for the
// answer; until one comes, and whenever the network cannot tell, it answers with the device clock
// as TrustedClock keeps it honest (read once, counted forward on the steady clock, never earlier
// than the last trusted time), so moving the device clock cannot open a daily level early.
//
// Going to the background it stores the device's local time under "SessionEnd"; the steady clock
// counts the time spent there (the device's boot clock runs while the game is in the background
// or the device sleeps), so nothing needs adding on return; instead a fresh network time is asked
// for when the network gave one before.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/services/DateTime.h"
#include "retention/TrustedClock.h"

namespace inkleap {

class IClock;

class TimeFromToGoogle : public Component {
 public:
  // The one network clock of the app (the first created; a second one destroys itself).
  inline static TimeFromToGoogle* Ins = nullptr;
  // The network time obtained (kind Utc), as it was when it came.
  inline static DateTime GoogleTimeGMT = DateTime::Utc(2014, 1, 1);

  // Where the device's local time is stored when the game goes to the background.
  static constexpr std::string_view SESSION_END_KEY = "SessionEnd";
  // Where the trusted time is kept between runs.
  static constexpr std::string_view TRUSTED_KEY = "TrustedClock";
  // Seconds between two saves of the trusted time while the game runs.
  static constexpr float SAVE_EVERY_SECONDS = 300.0f;

  // A network time has been obtained.
  bool hasTimeGoogle = false;

  // The current time (kind Utc): the network time counted forward, or the honest device time.
  DateTime TimeGoogle() const;
  // Keeps the trusted time for the next run.
  void Save();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;

 private:
  // Asks the network clock; the answer comes in a later frame.
  void Fetch();
  const IClock* Clock() const;
  double Steady() const;

  TrustedClock trusted_;
};

// The current daily-challenge time: the app's network clock, or the device's UTC time when there
// is none (tests of parts that do not build one).
DateTime DailyNow(const Component& asker);

}  // namespace inkleap
