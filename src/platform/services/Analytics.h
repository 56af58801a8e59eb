#pragma once
// The analytics service: named events with an optional small list of parameters, handed over as
// they happen. Logging is fire-and-forget: a sink never throws and never reports back, because
// nothing in play may depend on whether an event arrived.

#include <string>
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

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  // Records the event `name` with `params` now; failures stay inside the sink.
  virtual void LogEvent(std::string name, AnalyticsParams params = {}) = 0;
};

}  // namespace inkleap
