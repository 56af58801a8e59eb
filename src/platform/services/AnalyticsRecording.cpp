/*
 * Passes each event to the next sink, if there is one, before storing it, since storing moves the
 * name and parameters away.
 */
#include "platform/services/AnalyticsRecording.h"

namespace inkleap {

void RecordingAnalytics::LogEvent(std::string name, AnalyticsParams params) {
  if (next_) next_->LogEvent(name, params);
  events_.push_back({std::move(name), std::move(params)});
}

std::vector<std::string> RecordingAnalytics::Names() const {
  std::vector<std::string> names;
  names.reserve(events_.size());
  for (const AnalyticsEvent& event : events_) names.push_back(event.name);
  return names;
}

}  // namespace inkleap
