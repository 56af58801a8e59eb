/*
 * Links the stored schedule to the poster. Changes go to the schedule and then refresh a cached
 * earliest due time, so a frame with nothing due costs one comparison and no read of the store.
 * Once that time is reached, due entries leave the schedule and go to the poster, whose answers
 * arrive in a later poll.
 */
#include "platform/notify/LocalNotifications.h"

#include <cmath>

#include "platform/core/Log.h"

namespace inkleap {

LocalNotifications::LocalNotifications(PreferenceStore& store, const IClock& clock, INotificationPoster& poster,
                                       OnFailure onFailure)
    : schedule_(store), clock_(clock), poster_(poster), onFailure_(onFailure) {
  Remember();
}

void LocalNotifications::Remember() {
  const std::vector<LocalNotification> pending = schedule_.Pending();
  // Pending() is sorted, so the front is the earliest.
  nextDueMilliseconds_ = pending.empty() ? INT64_MAX : pending.front().fireUtc.ToUnixMilliseconds();
}

LocalNotification LocalNotifications::Schedule(int id, double delaySeconds, std::string title, std::string message,
                                               Color iconColor) {
  LocalNotification notification;
  notification.id = id;
  // An infinite or NaN delay counts as zero, making the notification due at once.
  notification.fireUtc = clock_.UtcNow().AddSeconds(std::isfinite(delaySeconds) ? delaySeconds : 0.0);
  notification.title = std::move(title);
  notification.message = std::move(message);
  notification.iconColor = iconColor;
  schedule_.Set(notification);
  Remember();
  return notification;
}

bool LocalNotifications::Cancel(int id) {
  const bool cancelled = schedule_.Cancel(id);
  Remember();
  return cancelled;
}

void LocalNotifications::CancelAll() {
  schedule_.CancelAll();
  poster_.CloseAll();
  Remember();
}

int LocalNotifications::PostDue() {
  // Taken out of the schedule before posting, so the next frame does not post them again.
  const std::vector<LocalNotification> due = schedule_.TakeDue(clock_.UtcNow());
  for (const LocalNotification& notification : due) {
    poster_.Post(notification, [this, notification](Result<void> shown) {
      if (shown) return;
      ++failed_;
      DebugLog("notifications: cannot show \"" + notification.title + "\": " + shown.ErrorMessage());
      if (onFailure_ == OnFailure::KeepForLater) {
        schedule_.Set(notification);
        Remember();
      }
    });
  }
  if (!due.empty()) Remember();
  return static_cast<int>(due.size());
}

void LocalNotifications::Poll() {
  if (clock_.UtcNow().ToUnixMilliseconds() >= nextDueMilliseconds_) PostDue();
  poster_.Poll();
}

}  // namespace inkleap
