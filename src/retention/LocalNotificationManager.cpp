/*
 * Passes notification requests to the scene's LocalNotifications service, which is looked up again
 * on each call. Without that service nothing is scheduled, though Set and CancelAll still log.
 */
#include "retention/LocalNotificationManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/notify/LocalNotifications.h"

namespace inkleap {

void LocalNotificationManager::Awake() {
  if (Instance) return;  // the first manager wins
  Instance = this;
  // Reached only by the manager that became Instance, so a later one cannot wipe what is already
  // scheduled.
  CancelAll();
}

void LocalNotificationManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

LocalNotifications* LocalNotificationManager::Service() const {
  return GetScene().Services().Find<LocalNotifications>();
}

std::string LocalNotificationManager::DelayText(double minutes) {
  // Rounds to whole seconds before splitting into fields, and shows a negative delay as 00:00:00.
  // For example 1530.5 minutes are 91830 seconds: 1 day, then 25 % 24 = 1 hour, 30 minutes and 30
  // seconds, written "1.01:30:30".
  const long long seconds = std::llround(std::max(0.0, minutes) * 60.0);
  const long long days = seconds / 86400;
  char text[48];
  if (days > 0) {
    std::snprintf(text, sizeof text, "%lld.%02lld:%02lld:%02lld", days, seconds / 3600 % 24, seconds / 60 % 60,
                  seconds % 60);
  } else {
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
  }
  return text;
}

void LocalNotificationManager::Set(int id, double delayMinutes, std::string_view title, std::string_view message,
                                   Color iconColor) {
  DebugLog("SET NOTIFIACTION :" + DelayText(delayMinutes) + " " + std::string(title));
  if (LocalNotifications* service = Service()) {
    service->Schedule(id, delayMinutes * 60.0, std::string(title), std::string(message), iconColor);
  }
}

bool LocalNotificationManager::Cancel(int id) {
  LocalNotifications* service = Service();
  // False means only that there is no service; with one, the result is true whether or not the id
  // was pending.
  if (!service) return false;
  service->Cancel(id);
  return true;
}

void LocalNotificationManager::CancelAll() {
  DebugLog("CANCELL ALL");
  if (LocalNotifications* service = Service()) service->CancelAll();
}

}  // namespace inkleap
