#pragma once
// A network clock for tests and headless runs: it answers on the next Poll() with the scripted
// clock's UTC time, as if a server agreed with it, or fails while the scripted network is off.

#include <vector>

#include "platform/services/Clock.h"
#include "platform/services/NetworkClock.h"
#include "platform/services/NetworkStatus.h"

namespace inkleap {

class ScriptedNetworkClock final : public INetworkClock {
 public:
  // Both references must outlive this clock.
  ScriptedNetworkClock(const IClock& clock, const INetworkStatus& network) : clock_(clock), network_(network) {}

  void RequestUtcNow(Callback done) override;
  // Answers every request made before this call, reading the clock and the network now.
  void Poll() override;

 private:
  const IClock& clock_;
  const INetworkStatus& network_;
  std::vector<Callback> pending_;
};

}  // namespace inkleap
