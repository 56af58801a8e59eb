#pragma once
// A network clock for tests and headless runs: it answers on the next Poll() with the scripted
// clock's true time, as a time server would (a device clock the player set does not move it), or,
// while the scripted network is off, falls back to the device clock's UTC.

#include <vector>

#include "platform/services/ScriptedClock.h"
#include "platform/services/NetworkClock.h"
#include "platform/services/NetworkStatus.h"

namespace inkleap {

class ScriptedNetworkClock final : public INetworkClock {
 public:
  // Both references must outlive this clock.
  ScriptedNetworkClock(const ScriptedClock& clock, const INetworkStatus& network) : clock_(clock), network_(network) {}

  void RequestUtcNow(Callback done) override;
  // Answers every request made before this call, reading the clock and the network now.
  void Poll() override;

 private:
  const ScriptedClock& clock_;
  const INetworkStatus& network_;
  std::vector<Callback> pending_;
};

}  // namespace inkleap
