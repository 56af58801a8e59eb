/*
 * Tests how the game asks the network for the time and what it gets when that fails. The HTTP
 * clock sends a request, reads the Date header of the answer and checks it against a window of
 * plausible dates; otherwise it reports the device time with an error. Requests only start the
 * work, and the callback runs later from Poll. Real loopback servers supply good, odd and missing
 * answers, while a scripted clock plays the device. The last tests cover the scripted network
 * clock, which follows a scripted clock and network state without any HTTP.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/Log.h"
#include "platform/services/CurlHttpClient.h"
#include "platform/services/DateTimePrinter.h"
#include "platform/services/HttpNetworkClock.h"
#include "platform/services/LoopbackServers.h"
#include "platform/services/PollLoop.h"
#include "platform/services/ScriptedClock.h"
#include "platform/services/ScriptedNetworkClock.h"
#include "platform/services/ScriptedNetworkStatus.h"

namespace inkleap {
namespace {

using testing::LoopbackServer;
using testing::PollUntil;
using testing::SilentServer;

// Collects the log lines written while it lives.
class CapturedLog {
 public:
  // The sink holds a pointer to this object and keeps a copy of each line, since a string_view may
  // not outlast the call. lines is declared before previous_, so it exists by the time the sink is
  // installed.
  CapturedLog() : previous_(SetLogSink([this](std::string_view line) { lines.emplace_back(line); })) {}
  // Puts the old sink back before lines is destroyed, so no later log call reaches a dead object.
  ~CapturedLog() { SetLogSink(std::move(previous_)); }
  std::vector<std::string> lines;

 private:
  LogSink previous_;
};

// Holds what the HTTP clock tests share. The network clocks themselves are locals of each test, so
// they are gone before the device clock and HTTP client they refer to.
class HttpNetworkClockTest : public ::testing::Test {
 protected:
  // Asks `clock` for the time and polls both until the answer arrives.
  NetworkTimeResult Ask(HttpNetworkClock& clock) {
    std::optional<NetworkTimeResult> result;
    clock.RequestUtcNow([&](NetworkTimeResult answer) { result = std::move(answer); });
    // Both need polling: the HTTP client carries the transfer and the clock hands out the answer.
    loop = PollUntil(
        [&] {
          http.Poll();
          clock.Poll();
        },
        [&] { return result.has_value(); });
    EXPECT_TRUE(loop.finished) << "no answer from the network clock";
    // After a timeout result is empty, and the expectation above does not stop the test, so a
    // default answer is returned.
    return result.value_or(NetworkTimeResult{});
  }

  // The device clock, far from any time a server sends here.
  ScriptedClock deviceClock{DateTime::Local(2031, 5, 6, 7, 8, 9)};
  CapturedLog log;
  testing::PollLoopResult loop;
  CurlHttpClient http;
};

// Settings for `url` with a window of 2020 to 2040 around these tests' dates.
NetworkClockSettings Windowed(std::string url) {
  // Fixed dates keep these tests independent of the build day. The default window starts at the
  // build date, so a build made in 2027 would refuse the December 2026 times used here.
  return {.url = std::move(url), .earliestUtc = DateTime::Utc(2020, 1, 1), .latestUtc = DateTime::Utc(2040, 1, 1)};
}

TEST(NetworkClockSettings, TheWindowRunsFromTheBuildDateSomeYearsOn) {
  const NetworkClockSettings settings;
  EXPECT_EQ(settings.earliestUtc, NetworkClockSettings::BuildDateUtc());
  EXPECT_GE(settings.earliestUtc.year, 2026);
  // The bounds are loose to allow for leap days: the window is longer than 19 years of 365 days,
  // and its end year is at most 21 after its start year.
  EXPECT_GT(DateTime::SecondsBetween(settings.earliestUtc, settings.latestUtc), 19 * 365 * 86400.0);
  EXPECT_LT(settings.latestUtc.year, settings.earliestUtc.year + 22);
}

TEST_F(HttpNetworkClockTest, ReadsTheDateHeaderOrFallsBack) {
  LoopbackServer server;
  server.Server().Get("/good", [](const httplib::Request&, httplib::Response& response) {
    response.set_header("Date", "Wed, 23 Dec 2026 20:00:00 GMT");
  });
  server.Server().Get("/leap", [](const httplib::Request&, httplib::Response& response) {
    // The lower-case header name must be found too, as HTTP header names ignore case.
    response.set_header("date", "Tue, 29 Feb 2028 23:59:59 GMT");
  });
  // A redirect or an odd status may come from anything on the way, so its time is not trusted.
  server.Server().Get("/moved", [](const httplib::Request&, httplib::Response& response) {
    // The redirect carries a valid date and leads to a page with another; neither may be used.
    response.set_header("date", "Tue, 29 Feb 2028 23:59:59 GMT");
    response.set_redirect("/good");
  });
  server.Server().Get("/status999", [](const httplib::Request&, httplib::Response& response) {
    response.status = 999;
    response.set_header("Date", "Wed, 23 Dec 2026 20:00:00 GMT");
  });
  // The first date alone would be accepted, but with two there is no telling which is right.
  server.Server().Get("/twice", [](const httplib::Request&, httplib::Response& response) {
    response.headers.emplace("Date", "Wed, 23 Dec 2026 20:00:00 GMT");
    response.headers.emplace("Date", "Fri, 31 Dec 9999 23:59:59 GMT");
  });
  // This date and the one for 1900 are well formed with the correct weekday, so it is the window
  // that refuses them.
  server.Server().Get("/year9999", [](const httplib::Request&, httplib::Response& response) {
    response.set_header("Date", "Fri, 31 Dec 9999 23:59:59 GMT");
  });
  server.Server().Get("/year1900", [](const httplib::Request&, httplib::Response& response) {
    response.set_header("Date", "Mon, 01 Jan 1900 00:00:00 GMT");
  });
  server.Server().Get("/none", [](const httplib::Request&, httplib::Response&) {});
  server.Server().Get("/empty", [](const httplib::Request&, httplib::Response& response) { response.set_header("Date", ""); });
  server.Server().Get("/garbage", [](const httplib::Request&, httplib::Response& response) {
    response.set_header("Date", "Thu, 23 Dec 2026 20:00:00 GMT");  // wrong weekday
  });
  struct Case {
    const char* path;
    bool fromNetwork;
    DateTime utc;
  };
  // The scripted clock stands still unless moved, so one reading serves each fallback row.
  const DateTime device = deviceClock.UtcNow();
  const Case cases[] = {
      {"/good", true, DateTime::Utc(2026, 12, 23, 20, 0, 0)},
      {"/leap", true, DateTime::Utc(2028, 2, 29, 23, 59, 59)},
      {"/moved", false, device},
      {"/status999", false, device},
      {"/twice", false, device},
      {"/year9999", false, device},
      {"/year1900", false, device},
      {"/none", false, device},
      {"/empty", false, device},
      {"/garbage", false, device},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Cleared for each case, so the count below covers this request alone.
    log.lines.clear();
    HttpNetworkClock clock(http, deviceClock, Windowed(server.Url(c.path)));
    const NetworkTimeResult result = Ask(clock);
    EXPECT_EQ(result.fromNetwork, c.fromNetwork);
    EXPECT_EQ(result.utc, c.utc);
    // The error text is empty exactly when the time came from the network.
    EXPECT_EQ(result.error.empty(), c.fromNetwork);
    EXPECT_EQ(log.lines.size(), c.fromNetwork ? 0u : 1u) << "one log line per fallback";
  }
}

TEST_F(HttpNetworkClockTest, SilentServerFallsBackAfterTheTimeoutWithoutBlockingPoll) {
  SilentServer silent;
  // The silent server's connection does complete, so it is the total limit of 0.4 seconds that
  // ends the request, not the connect limit.
  HttpNetworkClock clock(http, deviceClock, {.url = silent.Url(), .connectTimeoutSeconds = 0.3, .totalTimeoutSeconds = 0.4});
  const NetworkTimeResult result = Ask(clock);
  EXPECT_FALSE(result.fromNetwork);
  EXPECT_EQ(result.utc, deviceClock.UtcNow());
  EXPECT_FALSE(result.error.empty());
  // Slightly under 0.4 to allow for timer slack, yet long enough to show that the clock waited for
  // its timeout.
  EXPECT_GE(loop.elapsedSeconds, 0.35);
  EXPECT_LT(loop.longestPollSeconds, testing::LONGEST_POLL_SECONDS);
}

TEST_F(HttpNetworkClockTest, NoAddressConfiguredFallsBackOnTheNextPoll) {
  HttpNetworkClock clock(http, deviceClock, {});
  std::optional<NetworkTimeResult> result;
  clock.RequestUtcNow([&](NetworkTimeResult answer) { result = std::move(answer); });
  EXPECT_FALSE(result) << "answers arrive only from Poll";
  // Time moves between request and answer; a device time read at the request would be five seconds
  // behind.
  deviceClock.AdvanceSeconds(5);
  clock.Poll();
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->fromNetwork);
  EXPECT_EQ(result->utc, deviceClock.UtcNow()) << "the device time is read when the answer is given";
}

TEST_F(HttpNetworkClockTest, DestroyedClockCancelsItsRequest) {
  LoopbackServer server;
  server.Server().Get("/", [](const httplib::Request&, httplib::Response& response) {
    response.set_header("Date", "Wed, 23 Dec 2026 20:00:00 GMT");
  });
  bool called = false;
  {
    // The inner scope destroys the clock while its request is pending; the HTTP client and the
    // flag live on, so a late callback would be seen.
    HttpNetworkClock clock(http, deviceClock, {.url = server.Url("/")});
    clock.RequestUtcNow([&](NetworkTimeResult) { called = true; });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  // Keeps polling for about 50 ms to give a callback that was not cancelled the chance to run.
  for (int frame = 0; frame < 10; ++frame) {
    http.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(called);
}

TEST(ScriptedNetworkClock, FollowsTheScriptedClockAndNetwork) {
  // The offset is one hour, so 20:00 local is 19:00 UTC.
  ScriptedClock clock(DateTime::Local(2026, 12, 23, 20, 0, 0), 3600);
  ScriptedNetworkStatus network;
  ScriptedNetworkClock networkClock(clock, network);
  std::vector<NetworkTimeResult> results;
  auto collect = [&](NetworkTimeResult result) { results.push_back(std::move(result)); };

  networkClock.RequestUtcNow(collect);
  EXPECT_TRUE(results.empty());
  // The answer reads 19:00:30, which shows that the time is taken at the poll and not at the
  // request.
  clock.AdvanceSeconds(30);
  networkClock.Poll();
  network.SetReachable(false);
  networkClock.RequestUtcNow(collect);
  networkClock.Poll();

  ASSERT_EQ(results.size(), 2u);
  EXPECT_TRUE(results[0].fromNetwork);
  EXPECT_EQ(results[0].utc, DateTime::Utc(2026, 12, 23, 19, 0, 30));
  EXPECT_TRUE(results[0].error.empty());
  // Without a network the time still comes, from the device clock, but marked as such and with an
  // error.
  EXPECT_FALSE(results[1].fromNetwork);
  EXPECT_EQ(results[1].utc, DateTime::Utc(2026, 12, 23, 19, 0, 30));
  EXPECT_FALSE(results[1].error.empty());
}

TEST(ScriptedNetworkClock, KeepsTheTrueTimeWhenThePlayerSetsTheDeviceClock) {
  ScriptedClock clock(DateTime::Local(2026, 12, 23, 20, 0, 0));
  ScriptedNetworkStatus network;
  ScriptedNetworkClock networkClock(clock, network);
  std::vector<NetworkTimeResult> results;
  auto collect = [&](NetworkTimeResult result) { results.push_back(std::move(result)); };

  // Moves the device clock three days ahead and leaves the true time alone; the ten seconds that
  // follow move both. Online, the answer is therefore 23 December, 20:00:10, and offline it is the
  // device's 26 December, 20:00:10.
  clock.Set(DateTime::Local(2026, 12, 26, 20, 0, 0));
  clock.AdvanceSeconds(10);
  networkClock.RequestUtcNow(collect);
  networkClock.Poll();
  network.SetReachable(false);
  networkClock.RequestUtcNow(collect);
  networkClock.Poll();

  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].utc, DateTime::Utc(2026, 12, 23, 20, 0, 10));
  EXPECT_EQ(results[1].utc, DateTime::Utc(2026, 12, 26, 20, 0, 10));
}

}  // namespace
}  // namespace inkleap
