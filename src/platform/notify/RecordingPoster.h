#pragma once
// A poster for headless runs and tests: it shows nothing and keeps every notification it was
// asked to post, with the time it was posted, for the driver's `dump notifications`.

#include <string>
#include <vector>

#include "platform/notify/NotificationPoster.h"
#include "platform/services/Clock.h"

namespace inkleap {

// One notification as it was posted.
struct PostedNotification {
  LocalNotification notification;
  // When it was posted (kind Local).
  DateTime postedLocal;
};

class RecordingPoster final : public INotificationPoster {
 public:
  // `clock` stamps the posts and outlives the poster.
  explicit RecordingPoster(const IClock& clock) : clock_(clock) {}

  void Post(const LocalNotification& notification, Done done) override;
  void CloseAll() override { ++closeAllCount_; }
  void Poll() override;
  bool Flush(double seconds) override;

  // Every notification posted so far, oldest first.
  const std::vector<PostedNotification>& Posted() const { return posted_; }
  // How many times CloseAll was asked for.
  int CloseAllCount() const { return closeAllCount_; }

 private:
  const IClock& clock_;
  std::vector<PostedNotification> posted_;
  std::vector<Done> answers_;
  int closeAllCount_ = 0;
};

}  // namespace inkleap
