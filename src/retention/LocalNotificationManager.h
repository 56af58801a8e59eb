#pragma once
// The game's thin layer over the local notifications of the platform: the callers (the app root's
// come-back reminder, the daily challenge's notice) choose the texts and the delays; this layer
// schedules, cancels and logs. Every start of the game begins with nothing pending (the manager
// cancels everything when it is created) and the callers schedule what is due again.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace inkleap {

class LocalNotifications;

class LocalNotificationManager : public Component {
 public:
  // The scene's manager (the first created), or null.
  inline static LocalNotificationManager* Instance = nullptr;

  // Ids of the two notifications of the game.
  static constexpr int COME_BACK_ID = 10;
  static constexpr int DAILY_CHALLENGE_ID = 999;

  // Schedules notification `id` to appear `delayMinutes` from now with `title` and `message`,
  // replacing a pending one of that id; logs "SET NOTIFIACTION :" with the delay and the title.
  void Set(int id, double delayMinutes, std::string_view title, std::string_view message, Color iconColor);
  // Cancels pending notification `id`; false when the platform has no notifications to cancel.
  bool Cancel(int id);
  // Removes every pending and shown notification of the game; logs "CANCELL ALL".
  void CancelAll();

  // A delay as the log writes it: "[d.]hh:mm:ss" ("3.00:00:00", "09:30:00").
  static std::string DelayText(double minutes);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  LocalNotifications* Service() const;
};

}  // namespace inkleap
