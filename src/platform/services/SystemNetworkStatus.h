#pragma once
// The desktop's reachability: a default route (IPv4 or IPv6) through an interface other than the
// loopback. Reading the kernel's route tables costs microseconds and never waits on the network;
// the answer is cached and read again at most once a second.

#include <chrono>
#include <string>
#include <string_view>

#include "platform/services/NetworkStatus.h"

namespace inkleap {

class SystemNetworkStatus final : public INetworkStatus {
 public:
  // Seconds an answer is reused before the route tables are read again.
  static constexpr double REFRESH_SECONDS = 1.0;

  bool IsReachable() const override;

  // True when a table in the form of /proc/net/route or /proc/net/ipv6_route holds a usable
  // default route (up, not a reject route, not through "lo").
  static bool HasDefaultRoute(std::string_view ipv4Routes, std::string_view ipv6Routes);

 private:
  mutable bool reachable_ = false;
  mutable bool checked_ = false;
  mutable std::chrono::steady_clock::time_point checkedAt_;
  // The route tables as last read (their memory reused).
  mutable std::string ipv4Table_;
  mutable std::string ipv6Table_;
};

}  // namespace inkleap
