#pragma once
// The analytics service: named events with an optional small list of parameters, handed over as
// they happen. Logging is fire-and-forget: a sink never throws and never reports back, because
// nothing in play may depend on whether an event arrived.

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace inkleap {

// One parameter value: a text, a whole number or a real number.
using AnalyticsValue = std::variant<std::string, int, double>;

// One named parameter of an event.
struct AnalyticsParam {
  std::string key;
  AnalyticsValue value;

  friend bool operator==(const AnalyticsParam&, const AnalyticsParam&) = default;
};

// An event's parameters, in the order they are written out.
using AnalyticsParams = std::vector<AnalyticsParam>;

// Whom the events are about: a user id and named user properties (in the order they were set),
// attached to every event from the time they are set.
struct AnalyticsUser {
  std::string id;
  std::vector<std::pair<std::string, std::string>> properties;

  // Sets `name` to `value`, replacing an earlier value of it.
  void SetProperty(std::string name, std::string value);
  friend bool operator==(const AnalyticsUser&, const AnalyticsUser&) = default;
};

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  // Records the event `name` with `params` now; failures stay inside the sink. Dropped while
  // collection is off.
  virtual void LogEvent(std::string name, AnalyticsParams params = {}) = 0;
  // Turns collection on or off (on until told otherwise).
  virtual void SetCollectionEnabled(bool enabled) = 0;
  // The user id, and a user property, that later events carry.
  virtual void SetUserId(std::string id) = 0;
  virtual void SetUserProperty(std::string name, std::string value) = 0;
};

}  // namespace inkleap
