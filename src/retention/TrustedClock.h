#pragma once
// The time the daily challenge trusts. A network time, once known, counts forward on the device's
// steady clock (which the player cannot set). Without one, the device clock is read once, at
// start, and also counts forward on the steady clock, so a clock moved while the game runs moves
// nothing. Across runs the last trusted time is kept: within one boot of the device the steady
// clock tells how much time passed since (a clock moved while the game was closed is ignored);
// after a reboot the device clock is taken, but never earlier than the last trusted time (a clock
// that went backwards is clamped).

#include <cstdint>
#include <optional>
#include <string>

#include "platform/services/DateTime.h"

namespace inkleap {

// What is kept between runs: the last trusted time, and the steady clock and boot it was read on.
struct TrustedClockRecord {
  int64_t utcMilliseconds = 0;
  double steadySeconds = 0.0;
  std::string bootId;

  // The record as stored text (JSON), and back; nothing for a text that is not one.
  std::string ToText() const;
  static std::optional<TrustedClockRecord> FromText(std::string_view text);

  friend bool operator==(const TrustedClockRecord&, const TrustedClockRecord&) = default;
};

class TrustedClock {
 public:
  // Starts from the device clock `deviceUtc`, read at `steadySeconds` of boot `bootId`, and the
  // record of the last run (if any).
  void Start(const DateTime& deviceUtc, double steadySeconds, const std::string& bootId,
             const std::optional<TrustedClockRecord>& last);
  // A network time arrived, read at `steadySeconds`: it is the truth from now on.
  void SetNetworkTime(const DateTime& utc, double steadySeconds);

  // The trusted current time (kind Utc) at `steadySeconds`.
  DateTime Now(double steadySeconds) const;
  // What to keep for the next run, at `steadySeconds`.
  TrustedClockRecord Record(double steadySeconds) const;
  // The time came from the network.
  bool FromNetwork() const { return fromNetwork_; }

 private:
  int64_t anchorUtcMilliseconds_ = 0;
  double anchorSteadySeconds_ = 0.0;
  std::string bootId_;
  bool fromNetwork_ = false;
};

}  // namespace inkleap
