/*
 * Runs the curl-based HTTP client against real sockets on the loopback interface. Send only
 * registers a callback, and answers reach it from Poll, so the tests pump Poll in a loop until the
 * callback has filled a local variable. One kind of server answers from a small route table, and
 * the other accepts connections but stays silent, which gives timeouts, cancellation and teardown
 * something to act on. Failures come back as a response with status 0 and error text.
 */
#include "platform/services/CurlHttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/services/LoopbackServers.h"
#include "platform/services/PollLoop.h"

namespace inkleap {
namespace {

using testing::LoopbackServer;
using testing::PollUntil;
using testing::SilentServer;

// Sets no headers and no timeout; a test that needs either adds it to the returned request before
// sending.
HttpRequest Request(HttpMethod method, std::string url, std::string body = {}) {
  HttpRequest request;
  request.method = method;
  request.url = std::move(url);
  request.body = std::move(body);
  return request;
}

// Sends one request and polls until its answer arrives.
HttpResponse Exchange(CurlHttpClient& http, HttpRequest request) {
  // An optional tells "nothing yet" apart from a delivered failure, whose status of 0 looks just
  // like a default response.
  std::optional<HttpResponse> answer;
  http.Send(std::move(request), [&](const HttpResponse& response) { answer = response; });
  const testing::PollLoopResult loop = PollUntil([&] { http.Poll(); }, [&] { return answer.has_value(); });
  EXPECT_TRUE(loop.finished) << "no answer within the limit";
  // When the limit passes, the failure is already recorded above and the caller gets a default
  // response, so its own checks can still run.
  return answer.value_or(HttpResponse{});
}

// The routes reflect what the server received, so a test can judge the outgoing request from the
// answer: one sends the X-Token header back as X-Echo, the others return method, body and content
// type as a single text.
void Serve(httplib::Server& server) {
  server.Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
    response.set_header("X-Echo", request.get_header_value("X-Token"));
    response.set_content("hello", "text/plain");
  });
  auto echoBody = [](const httplib::Request& request, httplib::Response& response) {
    response.set_content(request.method + " " + request.body + " type=" + request.get_header_value("Content-Type"),
                         "text/plain");
  };
  server.Put("/saves/7.json", echoBody);
  server.Post("/post", echoBody);
  server.Get("/moved", [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/echo"); });
}

TEST(CurlHttpClient, ExchangesWithAServer) {
  LoopbackServer server;
  Serve(server.Server());
  CurlHttpClient http;
  struct Case {
    HttpMethod method;
    const char* path;
    std::string body;
    int status;
    std::string answerBody;
  };
  // HEAD uses the same path as the first GET, since cpp-httplib serves it through the Get handler,
  // and must come back without the body. The empty POST gives "POST", a space, nothing, then "
  // type=...", hence the two spaces in its expected text.
  const Case cases[] = {
      {HttpMethod::Get, "/echo", "", 200, "hello"},
      {HttpMethod::Head, "/echo", "", 200, ""},
      {HttpMethod::Put, "/saves/7.json", "{\"coins\":3}", 200, "PUT {\"coins\":3} type=application/json"},
      {HttpMethod::Post, "/post", std::string(5000, 'x'), 200, "POST " + std::string(5000, 'x') + " type=application/json"},
      {HttpMethod::Post, "/post", "", 200, "POST  type=application/json"},
      {HttpMethod::Get, "/missing", "", 404, ""},
      {HttpMethod::Get, "/moved", "", 302, ""},  // redirects are handed back, not followed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(HttpMethodName(c.method)) + " " + c.path);
    HttpRequest request = Request(c.method, server.Url(c.path), c.body);
    request.headers.Add("X-Token", "abc");
    // An empty POST gets the header too, because its expected answer names the content type.
    if (!c.body.empty() || c.method == HttpMethod::Post) request.headers.Add("Content-Type", "application/json");
    const HttpResponse response = Exchange(http, std::move(request));
    EXPECT_TRUE(response.Answered()) << response.error;
    EXPECT_EQ(response.status, c.status);
    // Bodies are compared only for 200; the empty texts in the 404 and 302 rows are placeholders.
    if (c.status == 200) {
      EXPECT_EQ(response.body, c.answerBody);
    }
    if (c.method == HttpMethod::Get && c.status == 200) {
      // The server sets X-Echo and the lookup asks for x-echo, so header names must match without
      // regard to case.
      ASSERT_NE(response.headers.Find("x-echo"), nullptr);
      EXPECT_EQ(*response.headers.Find("x-echo"), "abc");
    }
    if (c.status == 302) {
      ASSERT_NE(response.headers.Find("Location"), nullptr);
      EXPECT_EQ(*response.headers.Find("Location"), "/echo");
    }
  }
}

TEST(CurlHttpClient, RefusedConnectionIsAnError) {
  std::string url;
  {
    // Borrows a free port and gives it up again at the end of the scope, which leaves an address
    // with no listener behind it.
    SilentServer closedAgain;
    url = closedAgain.Url();
  }
  CurlHttpClient http;
  const HttpResponse response = Exchange(http, Request(HttpMethod::Get, url));
  EXPECT_EQ(response.status, 0);
  EXPECT_FALSE(response.Answered());
}

TEST(CurlHttpClient, CertificatesAreVerified) {
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / ("inkleap-tls-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string cert = (dir / "cert.pem").string();
  const std::string key = (dir / "key.pem").string();
  // The certificate is self-signed, so it leads to no authority the client trusts and the
  // handshake has to be refused.
  const std::string make = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 "
                           "-subj /CN=127.0.0.1 -keyout '" + key + "' -out '" + cert + "' >/dev/null 2>&1";
  // Without a working openssl command there is no certificate to test with, so the case is skipped
  // instead of failed.
  if (std::system(make.c_str()) != 0) GTEST_SKIP() << "openssl could not make a test certificate";
  auto tlsServer = std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str());
  ASSERT_TRUE(tlsServer->is_valid());
  tlsServer->Get("/", [](const httplib::Request&, httplib::Response& response) { response.set_content("ok", "text/plain"); });
  LoopbackServer server(std::move(tlsServer));

  CurlHttpClient http;
  const HttpResponse response = Exchange(http, Request(HttpMethod::Get, server.Url("/", "https")));
  EXPECT_EQ(response.status, 0);
  // Status 0 alone would also fit a refused connection; the error text shows that the certificate
  // was the reason.
  EXPECT_NE(response.error.find("certificate"), std::string::npos) << response.error;
  std::filesystem::remove_all(dir);
}

TEST(CurlHttpClient, TimeoutArrivesWhilePollNeverWaits) {
  SilentServer silent;
  CurlHttpClient http;
  HttpRequest request = Request(HttpMethod::Get, silent.Url());
  // The silent server completes the connection but never replies, so only this limit can end the
  // exchange.
  request.totalTimeoutSeconds = 0.3;
  std::optional<HttpResponse> answer;
  http.Send(std::move(request), [&](const HttpResponse& response) { answer = response; });
  // The loop is written out here because Exchange does not return its timings. The elapsed time
  // shows that the limit was really waited for, with 0.05 s of slack, and the longest single poll
  // shows that the waiting did not happen inside Poll.
  const testing::PollLoopResult loop = PollUntil([&] { http.Poll(); }, [&] { return answer.has_value(); });
  ASSERT_TRUE(loop.finished);
  EXPECT_EQ(answer->status, 0);
  EXPECT_FALSE(answer->Answered());
  EXPECT_GE(loop.elapsedSeconds, 0.25);
  EXPECT_LT(loop.longestPollSeconds, testing::LONGEST_POLL_SECONDS);
}

// Covers both states a request can be in when cancelled: one still waiting on the silent server,
// and one whose answer has had time to arrive while nobody was polling.
TEST(CurlHttpClient, CancelledRequestsNeverCallBack) {
  LoopbackServer server;
  Serve(server.Server());
  SilentServer silent;
  CurlHttpClient http;
  int calls = 0;
  const RequestId hanging = http.Send(Request(HttpMethod::Get, silent.Url()), [&](const HttpResponse&) { ++calls; });
  const RequestId quick = http.Send(Request(HttpMethod::Get, server.Url("/echo")), [&](const HttpResponse&) { ++calls; });
  std::optional<HttpResponse> later;
  // Answered but not yet delivered when it is cancelled: still never delivered.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  http.Cancel(hanging);
  http.Cancel(quick);
  // This third request gives the polling an end. Once its answer is in, the client has been polled
  // enough to deliver others, so a count of zero means the cancelled callbacks were dropped.
  http.Send(Request(HttpMethod::Get, server.Url("/echo")), [&](const HttpResponse& response) { later = response; });
  PollUntil([&] { http.Poll(); }, [&] { return later.has_value(); });
  ASSERT_TRUE(later);
  EXPECT_EQ(later->status, 200);
  EXPECT_EQ(calls, 0);
}

TEST(CurlHttpClient, DestructionWithARequestInFlightIsPrompt) {
  SilentServer silent;
  auto http = std::make_unique<CurlHttpClient>();
  bool called = false;
  http->Send(Request(HttpMethod::Get, silent.Url()), [&](const HttpResponse&) { called = true; });
  // About 100 ms of polling gets the request under way, so the client is destroyed with a live
  // transfer and not one that is merely queued.
  for (int frame = 0; frame < 10; ++frame) {
    http->Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const auto before = std::chrono::steady_clock::now();
  http.reset();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
  EXPECT_LT(seconds, 0.5) << "destruction waited for the request";
  // Destruction drops the callback; it is not invoked with an error.
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace inkleap
