/*
 * Turns each time request into a HEAD request and reads the time from the answer's Date header. A
 * ticket ties the HTTP callback to its entry in inFlight_, and Finish removes that entry and
 * delivers either the network time or the device clock's. Without an address, requests wait in
 * unconfigured_ for this clock's own Poll().
 */
#include "platform/services/HttpNetworkClock.h"

#include <cassert>
#include <optional>

#include "platform/core/Log.h"

namespace inkleap {

namespace {

// Longest part of a bad Date header quoted in the log.
constexpr size_t MAX_QUOTED_CHARS = 64;

}  // namespace

HttpNetworkClock::HttpNetworkClock(IHttpClient& http, const IClock& deviceClock, NetworkClockSettings settings)
    : http_(http), deviceClock_(deviceClock), settings_(std::move(settings)) {}

HttpNetworkClock::~HttpNetworkClock() {
  // The HTTP callbacks capture `this`, so none may run after the clock is gone.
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
  // The callback needs its key before Send has returned a request id, hence a separate ticket.
  const uint64_t ticket = nextTicket_++;
  // The client answers only from a later Poll(), so the ticket is filled in before it can finish.
  InFlight& inFlight = inFlight_[ticket];
  inFlight.done = std::move(done);
  inFlight.request = http_.Send(std::move(request), [this, ticket](const HttpResponse& response) {
    Finish(ticket, response);
  });
}

void HttpNetworkClock::Poll() {
  std::vector<Callback> due;
  // Swapping first lets a callback call RequestUtcNow safely: the new request goes into the
  // emptied list and waits for the next Poll().
  due.swap(unconfigured_);
  for (Callback& done : due) done(Fallback("no network clock address is configured"));
}

void HttpNetworkClock::Finish(uint64_t ticket, const HttpResponse& response) {
  auto found = inFlight_.find(ticket);
  assert(found != inFlight_.end() && "a network clock answer arrived twice");
  // The callback is moved out and its entry erased before it runs, so it may start a new request
  // that changes the map.
  Callback done = std::move(found->second.done);
  inFlight_.erase(found);

  if (!response.Answered()) {
    done(Fallback("no answer: " + response.error));
    return;
  }
  const std::string* header = response.headers.Find("Date");
  if (!header || header->empty()) {
    done(Fallback("the answer has no Date header"));
    return;
  }
  std::optional<DateTime> utc = ParseHttpDate(*header);
  if (!utc) {
    done(Fallback("the Date header is not an HTTP date: \"" + header->substr(0, MAX_QUOTED_CHARS) + "\""));
    return;
  }
  done(NetworkTimeResult{.fromNetwork = true, .utc = *utc, .error = {}});
}

NetworkTimeResult HttpNetworkClock::Fallback(std::string reason) const {
  DebugLog("network clock: " + reason + "; using the device clock");
  // The device clock is read when the fallback is delivered, not when the time was requested.
  return NetworkTimeResult{.fromNetwork = false, .utc = deviceClock_.UtcNow(), .error = std::move(reason)};
}

}  // namespace inkleap
