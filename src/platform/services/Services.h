#pragma once
// The engine's outside-world services in one place, so the app picks desktop or scripted ones in
// one line. Members are declared so that each is destroyed before what it refers to.

#include <memory>

#include "platform/services/Clock.h"
#include "platform/services/HttpClient.h"
#include "platform/services/HttpNetworkClock.h"
#include "platform/services/NetworkClock.h"
#include "platform/services/NetworkStatus.h"
#include "platform/services/ScriptedClock.h"
#include "platform/services/ScriptedHttpClient.h"
#include "platform/services/ScriptedNetworkStatus.h"

namespace inkleap {

struct Services {
  Services() = default;
  Services(Services&&) = default;
  // Not assignable: member-wise assignment would destroy a service before one that refers to it.
  Services& operator=(Services&&) = delete;

  std::unique_ptr<IClock> clock;
  std::unique_ptr<INetworkStatus> network;
  std::unique_ptr<IHttpClient> http;
  std::unique_ptr<INetworkClock> networkClock;

  // The scripted services' controls (the headless driver's `clock` and `net` commands, and tests);
  // null for the desktop services.
  ScriptedClock* scriptedClock = nullptr;
  ScriptedNetworkStatus* scriptedNetwork = nullptr;
  ScriptedHttpClient* scriptedHttp = nullptr;

  // The system clock and network state, libcurl, and the HTTP network clock of `networkClock`.
  static Services Desktop(NetworkClockSettings networkClockSettings = {});
  // A scripted clock at `start` (local), a network that is on, handler-driven HTTP and a network
  // clock that follows the scripted clock.
  static Services Scripted(const DateTime& start = DateTime::Local(2026, 1, 1, 12, 0, 0));

  // Delivers the callbacks that are due; the frame loop calls it once a frame.
  void Poll();
};

}  // namespace inkleap
