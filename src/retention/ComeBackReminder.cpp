/*
 * Replaces one pending notification with a freshly timed one under the same id, adding to the
 * delay whatever minutes its firing time needs to leave the night.
 */
#include "retention/ComeBackReminder.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/services/Clock.h"
#include "retention/LocalNotificationManager.h"
#include "retention/NightHours.h"

namespace inkleap {

void RescheduleComeBackReminder(LocalNotificationManager& notifications, const IClock& clock, Random& random,
                                double delayMinutes) {
  // A failed cancel is only logged; the new reminder is set all the same.
  if (!notifications.Cancel(LocalNotificationManager::COME_BACK_ID)) DebugLog("CANCEL ERROR 4104124");
  const DateTime fire = clock.LocalNow().AddSeconds(delayMinutes * 60.0);
  const double extra = MinutesOutOfNight(fire, COME_BACK_MORNING_HOUR);
  const std::string_view title = COME_BACK_TITLES[static_cast<size_t>(random.Range(0, 3))];
  const std::string_view message = COME_BACK_MESSAGES[static_cast<size_t>(random.Range(0, 3))];
  notifications.Set(LocalNotificationManager::COME_BACK_ID, delayMinutes + extra, title, message, Color::White());
}

}  // namespace inkleap
