#pragma once
// What shows a notification to the player now: the desktop's notification service, or a record
// for headless runs. Posting never blocks the caller; the answer comes through `done`, called
// from a later Poll() on the caller's thread.

#include <functional>

#include "platform/core/Result.h"
#include "platform/notify/LocalNotification.h"

namespace inkleap {

class INotificationPoster {
 public:
  using Done = std::function<void(Result<void>)>;

  virtual ~INotificationPoster() = default;

  // Shows `notification` now; `done` (may be empty) hears whether it was shown.
  virtual void Post(const LocalNotification& notification, Done done) = 0;
  // Takes back every notification this poster has shown and the player has not closed.
  virtual void CloseAll() = 0;
  // Delivers the answers that have arrived; call it once a frame.
  virtual void Poll() = 0;
  // Waits up to `seconds` for every post asked for so far to be answered, delivering the answers;
  // true when none is left (for a short run that posts and exits).
  virtual bool Flush(double seconds) = 0;
};

}  // namespace inkleap
