#pragma once
// An asynchronous HTTP client for the game's main thread: Send queues a request and returns at
// once; the answer's callback runs inside a later Poll(), which the frame loop calls once a frame.
// Nothing here ever waits on the network.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace inkleap {

// The request methods the game's services use.
enum class HttpMethod : uint8_t { Get, Head, Put, Post, Delete };

// "GET", "HEAD", "PUT", "POST" or "DELETE".
std::string_view HttpMethodName(HttpMethod method);

// Header fields in their order; names compare without regard to case, as HTTP says.
struct HttpHeaders {
  // (name, value) pairs as sent or received.
  std::vector<std::pair<std::string, std::string>> fields;

  // Appends one field.
  void Add(std::string name, std::string value);
  // The value of the first field called `name` (any case), or nullptr.
  const std::string* Find(std::string_view name) const;
  // How many fields are called `name` (any case).
  size_t Count(std::string_view name) const;
};

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  // An http:// or https:// address.
  std::string url;
  HttpHeaders headers;
  // Sent with PUT and POST.
  std::string body;
  // Longest wait for the connection (TCP and TLS), in seconds.
  double connectTimeoutSeconds = 5.0;
  // Longest time for the whole exchange, in seconds.
  double totalTimeoutSeconds = 10.0;
};

struct HttpResponse {
  // The HTTP status code; 0 when no complete answer arrived.
  int status = 0;
  HttpHeaders headers;
  std::string body;
  // Why no answer arrived; empty when one did (whatever its status).
  std::string error;

  // True when a complete answer arrived.
  bool Answered() const { return error.empty(); }
};

// Identifies a request sent by a client; 0 is never a request.
using RequestId = uint64_t;

class IHttpClient {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  virtual ~IHttpClient() = default;

  // Queues `request`; `done` runs exactly once inside a later Poll() unless cancelled first.
  virtual RequestId Send(HttpRequest request, Callback done) = 0;
  // Drops a request: its callback never runs. Unknown or finished ids are ignored.
  virtual void Cancel(RequestId id) = 0;
  // Runs the callbacks of the requests that finished since the last call, on the caller's thread.
  // A callback may send or cancel requests; one sent there is answered in a later Poll().
  virtual void Poll() = 0;
};

}  // namespace inkleap
