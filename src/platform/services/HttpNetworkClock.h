#pragma once
// The network clock of the desktop: a HEAD request to a configured address, whose answer's Date
// header gives the time. Only a successful (2xx) answer with exactly one well-formed Date inside
// a sane window counts; no address configured, no answer, a redirect or error status, a missing,
// repeated or malformed Date, or a time outside the window all fall back to the device clock,
// with one log line.

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/services/Clock.h"
#include "platform/services/HttpClient.h"
#include "platform/services/NetworkClock.h"

namespace inkleap {

struct NetworkClockSettings {
  // The https:// address of a server whose answers carry a Date header; empty means no network
  // clock is configured and the device clock is used.
  std::string url;
  // Longest wait for the connection, in seconds.
  double connectTimeoutSeconds = 5.0;
  // Longest wait for the whole exchange, in seconds.
  double totalTimeoutSeconds = 10.0;
  // The window a server's time must fall in: not before this build was made (a clock that says
  // otherwise is wrong or lying), and not more than MAX_YEARS_AFTER_BUILD years after it.
  DateTime earliestUtc = BuildDateUtc();
  DateTime latestUtc = BuildDateUtc().AddSeconds(MAX_YEARS_AFTER_BUILD * 366 * 86400.0);

  static constexpr int MAX_YEARS_AFTER_BUILD = 20;
  // The day this build was compiled, 00:00 UTC.
  static DateTime BuildDateUtc();
};

class HttpNetworkClock final : public INetworkClock {
 public:
  // Both references must outlive this clock.
  HttpNetworkClock(IHttpClient& http, const IClock& deviceClock, NetworkClockSettings settings);
  // Cancels the requests still in flight; their callbacks never run.
  ~HttpNetworkClock() override;
  HttpNetworkClock(const HttpNetworkClock&) = delete;
  HttpNetworkClock& operator=(const HttpNetworkClock&) = delete;

  // Answers from the HTTP client's Poll(), or from this clock's Poll() when no url is set.
  void RequestUtcNow(Callback done) override;
  void Poll() override;

 private:
  void Finish(uint64_t ticket, const HttpResponse& response);
  NetworkTimeResult Fallback(std::string reason) const;

  struct InFlight {
    RequestId request = 0;
    Callback done;
  };

  IHttpClient& http_;
  const IClock& deviceClock_;
  NetworkClockSettings settings_;
  std::unordered_map<uint64_t, InFlight> inFlight_;
  uint64_t nextTicket_ = 1;
  // Requests made while no url is set, answered on the next Poll().
  std::vector<Callback> unconfigured_;
};

}  // namespace inkleap
