/*
 * Covers a fake HTTP client that answers from registered handlers instead of a connection. Send
 * only queues a request and returns its id; Poll then picks the handler, or a failure when the
 * network switch is off, and runs the callback. The tests therefore share one order: register
 * handlers, send, poll, then inspect what the callback stored. The client reads the same switch
 * that the tests flip.
 */
#include "platform/services/ScriptedHttpClient.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/services/ScriptedNetworkStatus.h"

namespace inkleap {
namespace {

// The header name is in mixed case so that the lowercase lookup in the first test shows that names
// match regardless of case.
HttpResponse Reply(int status, std::string body) {
  HttpResponse response;
  response.status = status;
  response.body = std::move(body);
  response.headers.Add("Content-Type", "application/json");
  return response;
}

HttpRequest Request(HttpMethod method, std::string url, std::string body = {}) {
  HttpRequest request;
  request.method = method;
  request.url = std::move(url);
  request.body = std::move(body);
  return request;
}

class ScriptedHttpClientTest : public ::testing::Test {
 protected:
  // Must stay declared before the client: members are built in declaration order and the client is
  // constructed from this one.
  ScriptedNetworkStatus network;
  ScriptedHttpClient http{network};
};

TEST_F(ScriptedHttpClientTest, AnswersFromTheMatchingHandlerOnTheNextPoll) {
  http.On(HttpMethod::Put, "https://saves.test/saves/7.json",
          [](const HttpRequest& request) { return Reply(200, "stored " + request.body); });
  http.On(HttpMethod::Get, "https://saves.test/saves/7.json", [](const HttpRequest&) { return Reply(200, "{}"); });

  std::optional<HttpResponse> put;
  std::optional<HttpResponse> get;
  http.Send(Request(HttpMethod::Put, "https://saves.test/saves/7.json", "{\"coins\":3}"),
            [&](const HttpResponse& response) { put = response; });
  http.Send(Request(HttpMethod::Get, "https://saves.test/saves/7.json"), [&](const HttpResponse& r) { get = r; });
  EXPECT_FALSE(put || get) << "answers arrive only from Poll";
  EXPECT_EQ(http.PendingCount(), 2u);

  http.Poll();
  ASSERT_TRUE(put && get);
  EXPECT_EQ(put->status, 200);
  EXPECT_EQ(put->body, "stored {\"coins\":3}");
  EXPECT_TRUE(put->Answered());
  EXPECT_EQ(*get->headers.Find("content-type"), "application/json");
  EXPECT_EQ(http.PendingCount(), 0u);
  ASSERT_EQ(http.SentRequests().size(), 2u);
  EXPECT_EQ(http.SentRequests()[0].body, "{\"coins\":3}");
}

TEST_F(ScriptedHttpClientTest, FailsWithoutNetworkOrHandler) {
  http.On(HttpMethod::Get, "https://a.test/", [](const HttpRequest&) { return Reply(200, "ok"); });
  http.OnAnyOther([](const HttpRequest& request) { return Reply(404, request.url); });
  struct Case {
    bool networkOn;
    HttpMethod method;
    const char* url;
    int status;
    bool answered;
  };
  // Each row sends one request and polls once. The HEAD row falls through to the catch-all and
  // gets 404, while the offline row gets status 0 even though a handler matches its URL.
  const Case cases[] = {
      {true, HttpMethod::Get, "https://a.test/", 200, true},
      {true, HttpMethod::Head, "https://a.test/", 404, true},  // method is part of the match
      {true, HttpMethod::Get, "https://b.test/", 404, true},
      {false, HttpMethod::Get, "https://a.test/", 0, false},
  };
  for (const Case& c : cases) {
    network.SetReachable(c.networkOn);
    std::optional<HttpResponse> answer;
    http.Send(Request(c.method, c.url), [&](const HttpResponse& r) { answer = r; });
    http.Poll();
    ASSERT_TRUE(answer) << c.url;
    EXPECT_EQ(answer->status, c.status) << c.url;
    EXPECT_EQ(answer->Answered(), c.answered) << c.url;
  }

  ScriptedHttpClient bare(network);
  // The last table row left the network off; without this the bare client would fail for that
  // reason and not for its lack of handlers.
  network.SetReachable(true);
  std::optional<HttpResponse> answer;
  bare.Send(Request(HttpMethod::Get, "https://unknown.test/"), [&](const HttpResponse& r) { answer = r; });
  bare.Poll();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 0);
  EXPECT_NE(answer->error.find("https://unknown.test/"), std::string::npos);
}

TEST_F(ScriptedHttpClientTest, NetworkStateIsReadWhenTheAnswerIsDue) {
  http.On(HttpMethod::Get, "https://a.test/", [](const HttpRequest&) { return Reply(200, "ok"); });
  std::optional<HttpResponse> answer;
  http.Send(Request(HttpMethod::Get, "https://a.test/"), [&](const HttpResponse& r) { answer = r; });
  // Switched off between Send and Poll: a client that checked the network while queueing would
  // still answer 200.
  network.SetReachable(false);
  http.Poll();
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->Answered());
}

TEST_F(ScriptedHttpClientTest, CancelledRequestsNeverCallBack) {
  http.OnAnyOther([](const HttpRequest&) { return Reply(200, ""); });
  int calls = 0;
  // Declared ahead of the first Send because that callback captures it by reference; the real id
  // is filled in before Poll runs the callback.
  RequestId second = 0;
  http.Send(Request(HttpMethod::Get, "https://a.test/1"), [&](const HttpResponse&) {
    ++calls;
    http.Cancel(second);  // a callback may cancel a request due in the same Poll
  });
  second = http.Send(Request(HttpMethod::Get, "https://a.test/2"), [&](const HttpResponse&) { calls += 100; });
  const RequestId third = http.Send(Request(HttpMethod::Get, "https://a.test/3"), [&](const HttpResponse&) { calls += 10; });
  http.Cancel(third);
  http.Cancel(9999);  // unknown ids are ignored
  http.Poll();
  http.Poll();
  // The callbacks add 1, 100 and 10, so the sum tells which ones ran: 1 means just the first, 101
  // would mean the second survived its cancellation.
  EXPECT_EQ(calls, 1);
}

TEST_F(ScriptedHttpClientTest, RequestsSentFromACallbackWaitForTheNextPoll) {
  http.OnAnyOther([](const HttpRequest& request) { return Reply(200, request.url); });
  std::vector<std::string> answered;
  http.Send(Request(HttpMethod::Get, "https://a.test/first"), [&](const HttpResponse& r) {
    answered.push_back(r.body);
    http.Send(Request(HttpMethod::Get, "https://a.test/second"), [&](const HttpResponse& r2) { answered.push_back(r2.body); });
  });
  http.Poll();
  // The handler echoes the URL, so the list shows both which requests were answered and when.
  // Answering new requests within the same Poll could loop forever if a callback kept sending.
  EXPECT_EQ(answered, std::vector<std::string>{"https://a.test/first"});
  http.Poll();
  EXPECT_EQ(answered, (std::vector<std::string>{"https://a.test/first", "https://a.test/second"}));
}

}  // namespace
}  // namespace inkleap
