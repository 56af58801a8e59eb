/*
 * Assembles the services, either on top of the real system or fully scripted, and pumps their
 * callbacks. The network clock is built from other services in the set, so those must exist first.
 * They live on the heap, so their addresses hold when the Services value is moved.
 */
#include "platform/services/Services.h"

#include "platform/services/CurlHttpClient.h"
#include "platform/services/ScriptedNetworkClock.h"
#include "platform/services/SystemClock.h"
#include "platform/services/SystemNetworkStatus.h"

namespace inkleap {

Services Services::Desktop(NetworkClockSettings networkClockSettings) {
  Services services;
  services.clock = std::make_unique<SystemClock>();
  services.network = std::make_unique<SystemNetworkStatus>();
  services.http = std::make_unique<CurlHttpClient>();
  services.networkClock =
      std::make_unique<HttpNetworkClock>(*services.http, *services.clock, std::move(networkClockSettings));
  return services;
}

Services Services::Scripted(const DateTime& start) {
  Services services;
  auto clock = std::make_unique<ScriptedClock>(start);
  auto network = std::make_unique<ScriptedNetworkStatus>();
  auto http = std::make_unique<ScriptedHttpClient>(*network);
  // Scenarios against a real server on this machine (the cloud server) reach it for real.
  http->RelayLoopback([] { return std::make_unique<CurlHttpClient>(); });
  // These pointers own nothing; they are taken while the concrete types are still known, before
  // the moves below leave the local pointers null.
  services.scriptedClock = clock.get();
  services.scriptedNetwork = network.get();
  services.scriptedHttp = http.get();
  services.networkClock = std::make_unique<ScriptedNetworkClock>(*clock, *network);
  services.clock = std::move(clock);
  services.network = std::move(network);
  services.http = std::move(http);
  return services;
}

void Services::Poll() {
  // HTTP goes first, so a scripted time request made in an HTTP callback is answered within the
  // same call.
  http->Poll();
  networkClock->Poll();
}

}  // namespace inkleap
