/*
 * Send only queues a request; Poll later works out its answer, so no callback runs inside Send.
 * The answer depends on the state at delivery: the network switch is consulted first, then the
 * handler for the exact method and url, then the fallback. A handler registered after Send but
 * before Poll therefore still counts.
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
  sent_.push_back(request);
  // The log takes its copy first because this line moves the request away.
  pending_.push_back({id, std::move(request), std::move(done)});
  return id;
}

void ScriptedHttpClient::Cancel(RequestId id) {
  std::erase_if(pending_, [id](const Pending& pending) { return pending.id == id; });
}

void ScriptedHttpClient::Poll() {
  // Requests sent by the callbacks below wait for the next Poll, like real ones.
  const std::vector<RequestId> due = [this] {
    std::vector<RequestId> ids;
    for (const Pending& pending : pending_) ids.push_back(pending.id);
    return ids;
  }();
  // Walks ids, not iterators, since a callback may call Send or Cancel and change pending_.
  for (RequestId id : due) {
    auto found = std::find_if(pending_.begin(), pending_.end(), [id](const Pending& p) { return p.id == id; });
    if (found == pending_.end()) continue;  // cancelled by an earlier callback
    // Taken out of the queue before the callback runs, so a Cancel of the same id finds nothing.
    Pending pending = std::move(*found);
    pending_.erase(found);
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
