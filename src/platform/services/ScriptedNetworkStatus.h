#pragma once
// A network switch for tests and headless runs (the scenario commands `net on` and `net off`).

#include "platform/services/NetworkStatus.h"

namespace inkleap {

class ScriptedNetworkStatus final : public INetworkStatus {
 public:
  bool IsReachable() const override { return reachable_; }
  // Turns the virtual network on or off; it starts on.
  void SetReachable(bool reachable) { reachable_ = reachable; }

 private:
  bool reachable_ = true;
};

}  // namespace inkleap
