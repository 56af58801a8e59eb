#pragma once
// Local notifications of the running game: scheduling and cancelling them (the schedule lives in
// the preference store, see NotificationSchedule) and, once a frame, posting those that have come
// due through the platform's poster. A game that is closed cannot post; `inkleap --notify-due`,
// started by a timer, posts for it (NotifyDue.h).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/notify/NotificationPoster.h"
#include "platform/notify/NotificationSchedule.h"
#include "platform/services/Clock.h"

namespace inkleap {

class LocalNotifications {
 public:
  // What happens to a notification whose post failed: dropped (a running game, which would
  // otherwise try again every frame) or put back for a later run.
  enum class OnFailure { Drop, KeepForLater };

  // Every reference outlives this.
  LocalNotifications(PreferenceStore& store, const IClock& clock, INotificationPoster& poster,
                     OnFailure onFailure = OnFailure::Drop);

  // Schedules notification `id` to appear `delaySeconds` from now, replacing a pending one with
  // that id; returns what was scheduled.
  LocalNotification Schedule(int id, double delaySeconds, std::string title, std::string message, Color iconColor);
  // Cancels pending notification `id`; false when none was pending.
  bool Cancel(int id);
  // Cancels every pending notification and takes back those shown.
  void CancelAll();
  // Every pending notification, earliest first.
  std::vector<LocalNotification> Pending() const { return schedule_.Pending(); }

  // Posts what has come due and delivers the poster's answers; call it once a frame. Cheap while
  // nothing is due.
  void Poll();
  // Posts everything due now; returns how many were handed to the poster.
  int PostDue();
  // Posts that failed so far.
  int FailedPosts() const { return failed_; }

 private:
  void Remember();

  NotificationSchedule schedule_;
  const IClock& clock_;
  INotificationPoster& poster_;
  OnFailure onFailure_;
  // Unix milliseconds of the earliest pending notification; INT64_MAX when none.
  int64_t nextDueMilliseconds_ = INT64_MAX;
  int failed_ = 0;
};

}  // namespace inkleap
