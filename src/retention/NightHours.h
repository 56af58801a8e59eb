#pragma once
// Notifications keep out of the night: one that would appear between 00:00 and 09:59 local time
// waits until a given hour of the same morning, at the same minute past the hour.

#include "platform/services/DateTime.h"

namespace inkleap {

// Last hour counted as night (09:59 is still night).
inline constexpr int LAST_NIGHT_HOUR = 9;

// Minutes to add to a notification due at `fireLocal` so that it appears at hour `toHour` when it
// falls in the night: (toHour - hour) x 60; 0 otherwise. With `toHour` 12, 03:25 becomes 12:25;
// with 9, 03:25 becomes 09:25 and 09:40 stays.
inline double MinutesOutOfNight(const DateTime& fireLocal, int toHour) {
  if (fireLocal.hour < 0 || fireLocal.hour > LAST_NIGHT_HOUR) return 0.0;
  return (toHour - fireLocal.hour) * 60.0;
}

}  // namespace inkleap
