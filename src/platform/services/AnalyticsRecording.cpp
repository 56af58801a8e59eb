/*
 * Keeps logged events in memory and mirrors calls to an optional next sink. That sink is served
 * first, with copies, because the moves into this sink's own state empty the arguments.
 */
#include "platform/services/AnalyticsRecording.h"

namespace inkleap {

void RecordingAnalytics::LogEvent(std::string name, AnalyticsParams params) {
  // While off, neither sink gets the event, but user changes still reach both.
  if (!collecting_) return;
  if (next_) next_->LogEvent(name, params);
  events_.push_back({std::move(name), std::move(params)});
}

void RecordingAnalytics::SetCollectionEnabled(bool enabled) {
  collecting_ = enabled;
  if (next_) next_->SetCollectionEnabled(enabled);
}

void RecordingAnalytics::SetUserId(std::string id) {
  if (next_) next_->SetUserId(id);
  user_.id = std::move(id);
}

void RecordingAnalytics::SetUserProperty(std::string name, std::string value) {
  if (next_) next_->SetUserProperty(name, value);
  user_.SetProperty(std::move(name), std::move(value));
}

std::vector<std::string> RecordingAnalytics::Names() const {
  std::vector<std::string> names;
  names.reserve(events_.size());
  for (const AnalyticsEvent& event : events_) names.push_back(event.name);
  return names;
}

}  // namespace inkleap
