#include "platform/notify/NotifyDue.h"

#include <ostream>

#include "platform/core/Log.h"
#include "platform/notify/LibnotifyPoster.h"
#include "platform/notify/LocalNotifications.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/SystemClock.h"

namespace inkleap {

int RunNotifyDue(const std::optional<std::filesystem::path>& dataDir, std::ostream& out, std::ostream& err) {
  const std::filesystem::path directory = ResolveDataDirectory(dataDir);
  const std::filesystem::path file = directory / PREFERENCE_FILE_NAME;
  std::error_code ec;
  // No game has run here yet: nothing can be due.
  if (!std::filesystem::exists(file, ec)) return 0;
  // A game running on this directory shows its own notifications (and owns the store); the lock
  // is held for this short run (a game started in that moment is told one is running).
  Result<DataDirectoryLock> lock = DataDirectoryLock::Take(directory);
  if (!lock) {
    out << "the game is running: it shows its own reminders\n";
    return 0;
  }
  Result<std::unique_ptr<PreferenceStore>> store = PreferenceStore::Open(file);
  if (!store) {
    err << "inkleap: cannot open the preference store: " << store.ErrorMessage() << "\n";
    return 1;
  }
  const SystemClock clock;
  LibnotifyPoster poster;
  LocalNotifications notifications(**store, clock, poster, LocalNotifications::OnFailure::KeepForLater);
  // The titles of what is about to be posted, for the report.
  std::vector<LocalNotification> due;
  for (const LocalNotification& n : notifications.Pending()) {
    if (n.fireUtc <= clock.UtcNow()) due.push_back(n);
  }
  LogSink previous = SetLogSink([&err](std::string_view line) { err << line << "\n"; });
  const int posted = notifications.PostDue();
  const bool answered = poster.Flush(NOTIFY_DUE_WAIT_SECONDS);
  SetLogSink(std::move(previous));
  if (!answered) {
    err << "inkleap: the desktop's notification service did not answer\n";
    return 1;
  }
  if (notifications.FailedPosts() > 0) return 1;
  for (int i = 0; i < posted && i < static_cast<int>(due.size()); ++i) {
    out << "posted " << due[static_cast<size_t>(i)].id << " " << due[static_cast<size_t>(i)].title << "\n";
  }
  return 0;
}

}  // namespace inkleap
