/*
 * Checks how a usable default route is found in route table text and how the two network status
 * classes answer. The first test feeds hand-written IPv4 and IPv6 tables straight to a static
 * function, so it does not depend on the machine's own routes. The second uses the live system
 * status and therefore compares its answers only with each other. The last flips the scripted
 * switch that other tests use in place of a real connection.
 */
#include <gtest/gtest.h>

#include "platform/services/ScriptedNetworkStatus.h"
#include "platform/services/SystemNetworkStatus.h"

namespace inkleap {
namespace {

constexpr const char* IPV4_HEADER = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

TEST(SystemNetworkStatus, FindsAUsableDefaultRoute) {
  struct Case {
    const char* name;
    std::string ipv4;
    std::string ipv6;
    bool reachable;
  };
  // This table has a route but no default one, so the IPv6 cases that reuse it get their verdict
  // from the IPv6 text alone.
  const std::string lanOnly = std::string(IPV4_HEADER) + "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
  // The route that is down has flags 0002 where the usable one has 0003: the lowest bit, which
  // marks a route as up in Linux route tables, is clear.
  const Case cases[] = {
      {"ipv4 default route",
       std::string(IPV4_HEADER) + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n" +
           "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n",
       "", true},
      {"only a local network route", lanOnly, "", false},
      {"default route that is down", std::string(IPV4_HEADER) + "wlan0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n",
       "", false},
      {"default route through the loopback", std::string(IPV4_HEADER) + "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n",
       "", false},
      {"ipv6 default route", lanOnly,
       "00000000000000000000000000000000 00 00000000000000000000000000000000 00 fd000000000000000000000000000001 "
       "00000400 00000002 00000000 00000003     eth0\n",
       true},
      {"ipv6 reject route on the loopback only", lanOnly,
       "fe800000000000000000000000000000 40 00000000000000000000000000000000 00 00000000000000000000000000000000 "
       "00000100 00000002 00000000 00000001     eth0\n"
       "00000000000000000000000000000000 00 00000000000000000000000000000000 00 00000000000000000000000000000000 "
       "ffffffff 00000001 00000000 00200200       lo\n",
       false},
      {"ipv6 reject route elsewhere", "",
       "00000000000000000000000000000000 00 00000000000000000000000000000000 00 00000000000000000000000000000000 "
       "ffffffff 00000001 00000000 00000201     eth0\n",
       false},
      {"empty tables", "", "", false},
      {"garbage", "not a route table\n\n\t\n", "zz zz zz\n", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SystemNetworkStatus::HasDefaultRoute(c.ipv4, c.ipv6), c.reachable) << c.name;
  }
}

TEST(SystemNetworkStatus, AnswersTheSameWithinTheRefreshInterval) {
  const SystemNetworkStatus status;
  // The first answer may be either value, since the test machine can be online or offline; only a
  // change within the burst of calls fails.
  const bool first = status.IsReachable();
  for (int call = 0; call < 100; ++call) EXPECT_EQ(status.IsReachable(), first);
}

TEST(ScriptedNetworkStatus, StartsOnAndFollowsTheSwitch) {
  ScriptedNetworkStatus status;
  EXPECT_TRUE(status.IsReachable());
  status.SetReachable(false);
  EXPECT_FALSE(status.IsReachable());
  status.SetReachable(true);
  EXPECT_TRUE(status.IsReachable());
}

}  // namespace
}  // namespace inkleap
