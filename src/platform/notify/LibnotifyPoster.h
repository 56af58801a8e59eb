#pragma once
// The desktop's poster: freedesktop notifications over D-Bus through libnotify. Every call into
// libnotify is made on one worker thread, because showing a notification is a D-Bus round trip
// that may take long (a notification service started on demand, a busy bus) and no frame may wait
// for it. A desktop without a session bus or a notification service answers each post with an
// error, which the caller logs.

#include <cstdint>
#include <map>
#include <memory>

#include "platform/notify/NotificationPoster.h"

namespace inkleap {

class LibnotifyPoster final : public INotificationPoster {
 public:
  // The application name the desktop shows beside each notification, and the icon and desktop
  // entry it names.
  static constexpr const char* APP_NAME = "Inkleap";
  static constexpr const char* APP_ICON = "inkleap";
  static constexpr const char* DESKTOP_ENTRY = "inkleap";

  LibnotifyPoster();
  // Stops the worker; a worker still waiting on D-Bus is left to finish on its own.
  ~LibnotifyPoster() override;
  LibnotifyPoster(const LibnotifyPoster&) = delete;
  LibnotifyPoster& operator=(const LibnotifyPoster&) = delete;

  void Post(const LocalNotification& notification, Done done) override;
  void CloseAll() override;
  void Poll() override;
  bool Flush(double seconds) override;

 private:
  struct Shared;
  // What the worker shares with this poster (a worker left running keeps its own share).
  std::shared_ptr<Shared> shared_;
  // Callbacks of posts by ticket; only the caller's thread touches them.
  std::map<uint64_t, Done> callbacks_;
  uint64_t nextTicket_ = 1;
};

}  // namespace inkleap
