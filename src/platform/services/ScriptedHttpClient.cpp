/*
 * Queues requests in Send and settles them in Poll, either with a scripted answer or by passing
 * them to a real client. A request waits in pending_ until its Poll, and if relayed it is then
 * tracked in relayed_, so Cancel looks in both. Callers see only this client's ids; the relay's
 * own ids stay inside the map.
 */
#include "platform/services/ScriptedHttpClient.h"

#include <algorithm>
#include <cassert>

namespace inkleap {

void ScriptedHttpClient::On(HttpMethod method, std::string url, Handler handler) {
  assert(handler && "a scripted HTTP handler must be callable");
  handlers_[{method, std::move(url)}] = std::move(handler);
}

RequestId ScriptedHttpClient::Send(HttpRequest request, Callback done) {
  assert(!request.url.empty() && "an HTTP request needs a url");
  assert(done && "an HTTP request needs a callback");
  const RequestId id = nextId_++;
  // The log takes its copy here, before the request is moved into the queue.
  sent_.push_back(request);
  pending_.push_back({id, std::move(request), std::move(done)});
  return id;
}

void ScriptedHttpClient::Cancel(RequestId id) {
  std::erase_if(pending_, [id](const Pending& pending) { return pending.id == id; });
  if (auto relayed = relayed_.find(id); relayed != relayed_.end()) {
    relay_->Cancel(relayed->second);
    relayed_.erase(relayed);
  }
}

bool ScriptedHttpClient::Relays(const HttpRequest& request) const {
  // A scripted answer wins over the relay: an exact handler or any fallback keeps the request
  // here, and an unreachable network fails it in Answer.
  if (!makeRelay_ || fallback_ || !network_.IsReachable() || handlers_.count({request.method, request.url}) != 0) return false;
  for (std::string_view host : {"127.0.0.1", "localhost", "[::1]"}) {
    for (std::string_view scheme : {"http://", "https://"}) {
      const std::string prefix = std::string(scheme) + std::string(host);
      // The host must end where the prefix ends, so "localhost:8080" matches but "localhostile"
      // does not.
      if (request.url.rfind(prefix, 0) == 0 &&
          (request.url.size() == prefix.size() || request.url[prefix.size()] == ':' || request.url[prefix.size()] == '/')) {
        return true;
      }
    }
  }
  return false;
}

void ScriptedHttpClient::Poll() {
  // The relay is polled before new requests are handed to it, so a request relayed below gets its
  // answer in a later Poll.
  if (relay_) relay_->Poll();
  // Requests sent by the callbacks below wait for the next Poll, like real ones.
  const std::vector<RequestId> due = [this] {
    std::vector<RequestId> ids;
    for (const Pending& pending : pending_) ids.push_back(pending.id);
    return ids;
  }();
  for (RequestId id : due) {
    // Each id is looked up again because callbacks may send or cancel, which changes pending_ and
    // would invalidate iterators.
    auto found = std::find_if(pending_.begin(), pending_.end(), [id](const Pending& p) { return p.id == id; });
    if (found == pending_.end()) continue;  // cancelled by an earlier callback
    // The entry leaves the queue before its callback runs, so PendingCount no longer counts it and
    // the callback can safely call Send.
    Pending pending = std::move(*found);
    pending_.erase(found);
    if (Relays(pending.request)) {
      if (!relay_) relay_ = makeRelay_();
      const RequestId id = pending.id;
      // The mapping is stored once the relay's Send returns, so the relay must call back later,
      // from its Poll. The callback drops the mapping before running `done`, and a Cancel from
      // there finds nothing to cancel.
      relayed_[id] = relay_->Send(pending.request, [this, id, done = std::move(pending.done)](const HttpResponse& r) {
        relayed_.erase(id);
        done(r);
      });
      continue;
    }
    pending.done(Answer(pending.request));
  }
}

HttpResponse ScriptedHttpClient::Answer(const HttpRequest& request) const {
  HttpResponse response;
  if (!network_.IsReachable()) {
    response.error = "the network is unreachable";
    return response;
  }
  auto handler = handlers_.find({request.method, request.url});
  if (handler != handlers_.end()) return handler->second(request);
  if (fallback_) return fallback_(request);
  response.error = "no scripted answer for " + std::string(HttpMethodName(request.method)) + " " + request.url;
  return response;
}

}  // namespace inkleap
