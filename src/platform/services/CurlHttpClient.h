#pragma once
// The desktop HTTP client: libcurl's multi interface on one background thread, started by the
// first request. Certificates and host names are always verified, redirects are not followed (a
// 3xx answer is handed back as it is), and both timeouts of a request are enforced. Destroying the
// client aborts whatever is in flight at once; it never waits for a slow server or a timeout.

#include <memory>
#include <thread>
#include <unordered_map>

#include "platform/services/HttpClient.h"

namespace inkleap {

class CurlHttpClient final : public IHttpClient {
 public:
  // Largest answer body kept, in bytes; a larger answer fails its request.
  static constexpr size_t MAX_BODY_BYTES = 16u << 20;

  CurlHttpClient();
  // Aborts every request in flight and joins the worker; pending callbacks never run. Do not
  // destroy the client from inside one of its callbacks.
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  RequestId Send(HttpRequest request, Callback done) override;
  void Cancel(RequestId id) override;
  void Poll() override;

 private:
  class Worker;

  std::unique_ptr<Worker> worker_;  // made by the first request
  // Callbacks of the requests not yet delivered or cancelled; touched by the owner thread only.
  std::unordered_map<RequestId, Callback> callbacks_;
  RequestId nextId_ = 1;
  std::thread::id ownerThread_;
};

}  // namespace inkleap
