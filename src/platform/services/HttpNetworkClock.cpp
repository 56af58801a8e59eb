/*
 * Asks a server for the time with a HEAD request and reports the Date header, or the device's time
 * with a reason when a check fails. RequestUtcNow files the callback under a ticket and Finish
 * looks it up when the HTTP client delivers the answer. Without a url no request is sent, and this
 * clock's own Poll answers instead, so both Polls must be called.
 */
#include "platform/services/HttpNetworkClock.h"

#include <cassert>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Log.h"

namespace inkleap {

namespace {

// Longest part of a bad Date header quoted in the log.
constexpr size_t MAX_QUOTED_CHARS = 64;

}  // namespace

DateTime NetworkClockSettings::BuildDateUtc() {
  // __DATE__ is "Mmm dd yyyy", the day of the month padded with a space.
  static constexpr std::string_view MONTHS = "JanFebMarAprMayJunJulAugSepOctNovDec";
  const std::string_view compiled = __DATE__;
  // The name's position divided by its three letters gives the month: "Mar" is found at 6, and 6 /
  // 3 + 1 is 3.
  const int month = static_cast<int>(MONTHS.find(compiled.substr(0, 3)) / 3) + 1;
  // A padded day such as " 5" counts its first character as 0 and gives 5; "23" gives 2 * 10 + 3.
  const int day = (compiled[4] == ' ' ? 0 : compiled[4] - '0') * 10 + (compiled[5] - '0');
  const int year = std::stoi(std::string(compiled.substr(7, 4)));
  return DateTime::Utc(year, month, day);
}

HttpNetworkClock::HttpNetworkClock(IHttpClient& http, const IClock& deviceClock, NetworkClockSettings settings)
    : http_(http), deviceClock_(deviceClock), settings_(std::move(settings)) {}

HttpNetworkClock::~HttpNetworkClock() {
  // The callbacks given to the HTTP client capture this, so none may run after the clock is gone.
  for (const auto& [ticket, inFlight] : inFlight_) http_.Cancel(inFlight.request);
}

void HttpNetworkClock::RequestUtcNow(Callback done) {
  assert(done && "RequestUtcNow needs a callback");
  if (settings_.url.empty()) {
    unconfigured_.push_back(std::move(done));
    return;
  }
  HttpRequest request;
  request.method = HttpMethod::Head;
  request.url = settings_.url;
  request.connectTimeoutSeconds = settings_.connectTimeoutSeconds;
  request.totalTimeoutSeconds = settings_.totalTimeoutSeconds;
  const uint64_t ticket = nextTicket_++;
  // The client answers only from a later Poll(), so the ticket is filled in before it can finish.
  InFlight& inFlight = inFlight_[ticket];
  inFlight.done = std::move(done);
  inFlight.request = http_.Send(std::move(request), [this, ticket](const HttpResponse& response) {
    Finish(ticket, response);
  });
}

void HttpNetworkClock::Poll() {
  // A callback may request the time again; that request lands in the emptied member and waits for
  // the next Poll, leaving this loop's vector unchanged.
  std::vector<Callback> due;
  due.swap(unconfigured_);
  for (Callback& done : due) done(Fallback("no network clock address is configured"));
}

void HttpNetworkClock::Finish(uint64_t ticket, const HttpResponse& response) {
  auto found = inFlight_.find(ticket);
  assert(found != inFlight_.end() && "a network clock answer arrived twice");
  // The entry is taken out before any callback runs, so a callback can make a new request without
  // disturbing this one.
  Callback done = std::move(found->second.done);
  inFlight_.erase(found);

  if (!response.Answered()) {
    done(Fallback("no answer: " + response.error));
    return;
  }
  // A redirect or an error page may come from anything between here and the server.
  if (response.status < 200 || response.status > 299) {
    done(Fallback("the answer has status " + std::to_string(response.status) + ", not a success"));
    return;
  }
  const std::string* header = response.headers.Find("Date");
  if (!header || header->empty()) {
    done(Fallback("the answer has no Date header"));
    return;
  }
  if (const size_t dates = response.headers.Count("Date"); dates > 1) {
    done(Fallback("the answer has " + std::to_string(dates) + " Date headers, so none can be trusted"));
    return;
  }
  std::optional<DateTime> utc = ParseHttpDate(*header);
  if (!utc) {
    done(Fallback("the Date header is not an HTTP date: \"" + header->substr(0, MAX_QUOTED_CHARS) + "\""));
    return;
  }
  // Both ends of the window are accepted. ParseHttpDate yields UTC, and the bounds must be UTC too
  // because the comparison asserts equal kinds.
  if (*utc < settings_.earliestUtc || *utc > settings_.latestUtc) {
    done(Fallback("the Date header's " + utc->ToIsoText() + " lies outside " + settings_.earliestUtc.ToIsoText() +
                  " to " + settings_.latestUtc.ToIsoText()));
    return;
  }
  done(NetworkTimeResult{.fromNetwork = true, .utc = *utc, .error = {}});
}

NetworkTimeResult HttpNetworkClock::Fallback(std::string reason) const {
  DebugLog("network clock: " + reason + "; using the device clock");
  // The reason is moved only here, after the log line has used it.
  return NetworkTimeResult{.fromNetwork = false, .utc = deviceClock_.UtcNow(), .error = std::move(reason)};
}

}  // namespace inkleap
