#pragma once
// One local notification: what the player sees (a title and a message) and when it is due. The
// icon colour is kept for platforms whose notifications have a tinted icon; the desktop's do not.

#include <string>

#include "platform/core/Math.h"
#include "platform/services/DateTime.h"

namespace inkleap {

struct LocalNotification {
  // The caller's id; scheduling an id again replaces the pending one.
  int id = 0;
  // When it is due (kind Utc).
  DateTime fireUtc;
  std::string title;
  std::string message;
  Color iconColor = Color::White();

  friend bool operator==(const LocalNotification&, const LocalNotification&) = default;
};

}  // namespace inkleap
