/*
 * Holds time as an anchor pair, a UTC value in milliseconds and the steady reading it belongs to.
 * Start and SetNetworkTime replace the pair; Now and Record derive their answers from it and
 * change nothing. Start alone sets the boot id, so it must run before Record gives something the
 * next run can match. A record travels through ToText and FromText back into the next Start.
 */
#include "retention/TrustedClock.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"

namespace inkleap {

namespace {

// Milliseconds of the years a DateTime holds (1 .. 9999).
constexpr int64_t EARLIEST_MS = -62135596800000;
constexpr int64_t LATEST_MS = 253402300799000;

// The range is applied before the cast because converting a double too large for int64_t is
// undefined. NaN or infinity becomes 0, the start of 1970.
int64_t Clamped(double milliseconds) {
  if (!std::isfinite(milliseconds)) return 0;
  return static_cast<int64_t>(std::clamp(milliseconds, static_cast<double>(EARLIEST_MS), static_cast<double>(LATEST_MS)));
}

}  // namespace

std::string TrustedClockRecord::ToText() const {
  return nlohmann::json{{"utc", utcMilliseconds}, {"steady", steadySeconds}, {"boot", bootId}}.dump();
}

std::optional<TrustedClockRecord> TrustedClockRecord::FromText(std::string_view text) {
  constexpr size_t MAX_TEXT = 512;
  if (text.empty() || text.size() > MAX_TEXT) return std::nullopt;
  const nlohmann::json parsed = ParseJsonOrDiscarded(text, {.maxBytes = MAX_TEXT});
  if (!parsed.is_object()) return std::nullopt;
  const auto utc = parsed.find("utc");
  const auto steady = parsed.find("steady");
  const auto boot = parsed.find("boot");
  // A whole number is accepted for "steady", but a "utc" written as 1000.0 is refused.
  if (utc == parsed.end() || !utc->is_number_integer() || steady == parsed.end() || !steady->is_number() ||
      boot == parsed.end() || !boot->is_string()) {
    return std::nullopt;
  }
  TrustedClockRecord record;
  record.utcMilliseconds = std::clamp(utc->get<int64_t>(), EARLIEST_MS, LATEST_MS);
  record.steadySeconds = steady->get<double>();
  if (!std::isfinite(record.steadySeconds)) return std::nullopt;
  record.bootId = boot->get<std::string>();
  return record;
}

void TrustedClock::Start(const DateTime& deviceUtc, double steadySeconds, const std::string& bootId,
                         const std::optional<TrustedClockRecord>& last) {
  bootId_ = bootId;
  anchorSteadySeconds_ = steadySeconds;
  fromNetwork_ = false;
  const int64_t device = deviceUtc.ToUnixMilliseconds();
  if (!last) {
    anchorUtcMilliseconds_ = device;
  } else if (!bootId.empty() && last->bootId == bootId && steadySeconds >= last->steadySeconds) {
    // Device time is ignored here: a record of 1,000,000 ms at steady 50 s, started at 80 s, gives
    // 1,030,000 ms.
    anchorUtcMilliseconds_ = Clamped(static_cast<double>(last->utcMilliseconds) +
                                     (steadySeconds - last->steadySeconds) * 1000.0);
  } else {
    // With another boot, no boot id or a smaller steady reading, the steady difference means
    // nothing, so the later of the two times is taken.
    anchorUtcMilliseconds_ = std::max(device, last->utcMilliseconds);
  }
}

void TrustedClock::SetNetworkTime(const DateTime& utc, double steadySeconds) {
  // Replaces the anchor without comparing, so Now can step back here when the device clock was
  // ahead.
  anchorUtcMilliseconds_ = utc.ToUnixMilliseconds();
  anchorSteadySeconds_ = steadySeconds;
  fromNetwork_ = true;
}

DateTime TrustedClock::Now(double steadySeconds) const {
  // A reading older than the anchor counts as no time passed, so Now does not fall below the
  // anchor.
  const double elapsed = std::max(0.0, steadySeconds - anchorSteadySeconds_);
  return DateTime::FromUnixMilliseconds(Clamped(static_cast<double>(anchorUtcMilliseconds_) + elapsed * 1000.0));
}

TrustedClockRecord TrustedClock::Record(double steadySeconds) const {
  return {Now(steadySeconds).ToUnixMilliseconds(), steadySeconds, bootId_};
}

}  // namespace inkleap
