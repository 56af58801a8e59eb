/*
 * Checks that the service bundle is wired together, in its scripted and desktop forms. The
 * scripted pointers and the general ones must lead to the same objects: a test changes the clock
 * or the network through the first and sees the effect through the second. One call to Poll on the
 * bundle delivers both time and HTTP answers.
 */
#include "platform/services/Services.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/services/DateTimePrinter.h"

namespace inkleap {
namespace {

TEST(Services, ScriptedServicesWorkTogether) {
  Services services = Services::Scripted();
  ASSERT_TRUE(services.scriptedClock && services.scriptedNetwork && services.scriptedHttp);
  EXPECT_EQ(services.clock->LocalNow(), DateTime::Local(2026, 1, 1, 12, 0, 0));

  services.scriptedClock->Set(ParseIsoLocal("2026-12-23T20:00:00").Value());
  services.scriptedHttp->On(HttpMethod::Get, "https://saves.test/", [](const HttpRequest&) {
    HttpResponse response;
    response.status = 200;
    return response;
  });
  std::optional<NetworkTimeResult> time;
  std::optional<HttpResponse> answer;
  // Offline, the two services behave differently: the time request still yields a time, taken from
  // the clock, while the HTTP request comes back unanswered.
  services.scriptedNetwork->SetReachable(false);
  services.networkClock->RequestUtcNow([&](NetworkTimeResult result) { time = std::move(result); });
  HttpRequest request;
  request.url = "https://saves.test/";
  services.http->Send(request, [&](const HttpResponse& response) { answer = response; });
  EXPECT_FALSE(services.network->IsReachable());

  services.Poll();
  ASSERT_TRUE(time && answer);
  EXPECT_FALSE(time->fromNetwork);
  EXPECT_EQ(time->utc, DateTime::Utc(2026, 12, 23, 20, 0, 0));
  EXPECT_FALSE(answer->Answered());

  services.scriptedNetwork->SetReachable(true);
  // Emptied so that the next assertion cannot pass on the earlier offline result.
  time.reset();
  services.networkClock->RequestUtcNow([&](NetworkTimeResult result) { time = std::move(result); });
  services.Poll();
  ASSERT_TRUE(time);
  EXPECT_TRUE(time->fromNetwork);
}

TEST(Services, DesktopServicesWithoutANetworkClockAddressUseTheDeviceClock) {
  Services services = Services::Desktop();
  EXPECT_EQ(services.scriptedClock, nullptr);
  std::optional<NetworkTimeResult> time;
  services.networkClock->RequestUtcNow([&](NetworkTimeResult result) { time = std::move(result); });
  services.Poll();
  ASSERT_TRUE(time);
  EXPECT_FALSE(time->fromNetwork);
  // The two times are read at different moments, so a gap of up to two seconds is accepted.
  EXPECT_NEAR(DateTime::SecondsBetween(time->utc, services.clock->UtcNow()), 0.0, 2.0);
}

}  // namespace
}  // namespace inkleap
