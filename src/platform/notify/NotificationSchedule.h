#pragma once
// The pending local notifications, kept in the preference store under one key, so that they
// survive the game and a later run (the game's next start, or `inkleap --notify-due` started by a
// timer while the game is closed) can post what has come due. Entries are ordered by due time; an
// id is pending at most once.
//
// A stored list that cannot be read is logged once and read as empty: a notification is not worth
// refusing to start for.

#include <string_view>
#include <vector>

#include "platform/notify/LocalNotification.h"

namespace inkleap {

class PreferenceStore;

class NotificationSchedule {
 public:
  // The preference key of the list.
  static constexpr std::string_view KEY = "LocalNotifications";

  // `store` outlives the schedule.
  explicit NotificationSchedule(PreferenceStore& store) : store_(store) {}

  // Every pending notification, earliest first.
  std::vector<LocalNotification> Pending() const;
  // Adds `notification`, replacing a pending one with the same id.
  void Set(const LocalNotification& notification);
  // Removes the pending notification `id`; false when there was none.
  bool Cancel(int id);
  // Removes every pending notification.
  void CancelAll();
  // Removes and returns the notifications due at `utcNow` or before, earliest first, as one
  // change of the store.
  std::vector<LocalNotification> TakeDue(const DateTime& utcNow);

 private:
  std::vector<LocalNotification> Read() const;
  void Write(const std::vector<LocalNotification>& list);

  PreferenceStore& store_;
};

}  // namespace inkleap
