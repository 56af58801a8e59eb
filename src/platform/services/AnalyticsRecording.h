#pragma once
// An analytics sink that keeps every event in memory, in order: for tests, and for headless runs,
// where the driver's `dump analytics` lists what was logged. It can pass each event on to another
// sink (the file), so a run both remembers and writes its events.

#include <string>
#include <vector>

#include "platform/services/Analytics.h"

namespace inkleap {

// One logged event as it was handed over.
struct AnalyticsEvent {
  std::string name;
  AnalyticsParams params;

  friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;
};

class RecordingAnalytics final : public IAnalytics {
 public:
  // Keeps events and, when `next` is given, hands each on to it; `next` outlives this sink.
  explicit RecordingAnalytics(IAnalytics* next = nullptr) : next_(next) {}

  void LogEvent(std::string name, AnalyticsParams params = {}) override;
  void SetCollectionEnabled(bool enabled) override;
  void SetUserId(std::string id) override;
  void SetUserProperty(std::string name, std::string value) override;

  // Whether events are collected, and the user they are about.
  bool Collecting() const { return collecting_; }
  const AnalyticsUser& User() const { return user_; }

  // Every event logged so far, oldest first.
  const std::vector<AnalyticsEvent>& Events() const { return events_; }
  // The names of every event logged so far, oldest first.
  std::vector<std::string> Names() const;
  // Forgets the events kept so far (the next sink keeps what it got).
  void Clear() { events_.clear(); }

 private:
  IAnalytics* next_;
  std::vector<AnalyticsEvent> events_;
  bool collecting_ = true;
  AnalyticsUser user_;
};

}  // namespace inkleap
