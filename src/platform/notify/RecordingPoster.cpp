/*
 * Keeps each post with its local time and reports success only at the next Poll or Flush.
 */
#include "platform/notify/RecordingPoster.h"

namespace inkleap {

void RecordingPoster::Post(const LocalNotification& notification, Done done) {
  posted_.push_back({notification, clock_.LocalNow()});
  if (done) answers_.push_back(std::move(done));
}

void RecordingPoster::Poll() {
  std::vector<Done> due;
  // A callback may post again; that answer waits for the next Poll.
  due.swap(answers_);
  for (Done& done : due) done(Result<void>{});
}

bool RecordingPoster::Flush(double /*seconds*/) {
  Poll();
  return true;
}

}  // namespace inkleap
