#pragma once
// An HTTP client for tests and headless runs: answers come from handlers the test registers,
// one per method and address, and arrive on the next Poll(), as a real answer would arrive on a
// later frame. While the scripted network is off every request fails. With a relay, a request to a
// loopback address that no handler answers goes to a real client instead (scenarios against a
// real server on this machine); its answer comes in a later Poll().

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/HttpClient.h"
#include "platform/services/NetworkStatus.h"

namespace inkleap {

class ScriptedHttpClient final : public IHttpClient {
 public:
  // Makes the answer to one request.
  using Handler = std::function<HttpResponse(const HttpRequest&)>;

  explicit ScriptedHttpClient(const INetworkStatus& network) : network_(network) {}

  // Answers `method` requests to exactly `url` with `handler` (replacing an earlier one).
  void On(HttpMethod method, std::string url, Handler handler);
  // Answers every request that no On() handler matches; without one such a request fails.
  void OnAnyOther(Handler handler) { fallback_ = std::move(handler); }
  // Sends unanswered requests to 127.0.0.1, localhost or [::1] through a real client, made by
  // `makeReal` when first needed.
  void RelayLoopback(std::function<std::unique_ptr<IHttpClient>()> makeReal) { makeRelay_ = std::move(makeReal); }

  RequestId Send(HttpRequest request, Callback done) override;
  void Cancel(RequestId id) override;
  // Answers every request sent before this call: the handler runs now, and the network state
  // now decides whether it is reached at all.
  void Poll() override;

  // Every request sent so far, in order (cancelled ones included).
  const std::vector<HttpRequest>& SentRequests() const { return sent_; }
  // Requests sent and not yet answered or cancelled.
  size_t PendingCount() const { return pending_.size(); }

 private:
  struct Pending {
    RequestId id;
    HttpRequest request;
    Callback done;
  };

  HttpResponse Answer(const HttpRequest& request) const;
  bool Relays(const HttpRequest& request) const;

  const INetworkStatus& network_;
  std::map<std::pair<HttpMethod, std::string>, Handler> handlers_;
  Handler fallback_;
  std::function<std::unique_ptr<IHttpClient>()> makeRelay_;
  std::unique_ptr<IHttpClient> relay_;
  // Relayed requests: this client's id and the relay's.
  std::map<RequestId, RequestId> relayed_;
  std::vector<Pending> pending_;
  std::vector<HttpRequest> sent_;
  RequestId nextId_ = 1;
};

}  // namespace inkleap
