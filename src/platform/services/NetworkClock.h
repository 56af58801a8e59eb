#pragma once
// The network clock: the current UTC time as a trusted server says it, so that a player who
// moves the device clock does not move the game's calendar. When the network cannot tell, the
// answer is the device clock's UTC, marked as such.

#include <functional>
#include <string>

#include "platform/services/DateTime.h"

namespace inkleap {

struct NetworkTimeResult {
  // True when `utc` came from the network; false when it is the device clock's fallback.
  bool fromNetwork = false;
  // The current time (kind Utc).
  DateTime utc;
  // Why the network could not tell; empty when it did.
  std::string error;
};

class INetworkClock {
 public:
  using Callback = std::function<void(NetworkTimeResult)>;

  virtual ~INetworkClock() = default;

  // Asks for the current UTC time; `done` runs exactly once inside a later Poll() (of this clock,
  // or of the HTTP client it asks through).
  virtual void RequestUtcNow(Callback done) = 0;
  // Delivers the answers that needed no network exchange; call it once a frame.
  virtual void Poll() = 0;
};

}  // namespace inkleap
