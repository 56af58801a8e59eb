// The game's client of its server: what it sends and keeps, answered by scripted handlers, and the
// scripted client's relay to a real server on loopback.

#include "platform/services/CloudService.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "LoopbackServers.h"
#include "PollLoop.h"
#include "platform/services/CurlHttpClient.h"
#include "platform/services/ScriptedHttpClient.h"
#include "platform/services/ScriptedNetworkStatus.h"
#include "support/TestSupport.h"

namespace inkleap {
namespace {

constexpr const char* SERVER = "http://cloud.test:8080";
const std::string TOKEN(43, 'T');

// An empty etag leaves the header out entirely, which lets a test play a server that names no
// revision.
HttpResponse Reply(int status, std::string body, std::string etag = "") {
  HttpResponse response;
  response.status = status;
  response.body = std::move(body);
  if (!etag.empty()) response.headers.Add("ETag", etag);
  return response;
}

// The ETag text of revision `n`.
std::string Tag(int n) {
  // The double quotes belong to the ETag value itself, so revision 4 is three characters long.
  std::string tag(1, '"');
  tag.append(std::to_string(n)).push_back('"');
  return tag;
}

// A file that can't be opened reads as empty text.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Joins a CloudService to a scripted HTTP client and a session file in a scratch directory. The
// sign-in route is scripted for each test; the tests add the save routes they need. Replies arrive
// during http.Poll(), so a test sends, polls and then looks at the reply.
class CloudServiceTest : public ::testing::Test {
 protected:
  CloudServiceTest() {
    http.On(HttpMethod::Post, std::string(SERVER) + "/sessions", [](const HttpRequest&) {
      return Reply(200, R"({"id":"0123456789abcdef0123456789abcdef","name":"Ada","token":")" + TOKEN +
                            R"(","expiresAt":1900000000})");
    });
  }
  // Signs in through the scripted server.
  CloudService& SignedIn() {
    // The trailing slash and space must be trimmed, or the sign-in request would miss the handler
    // registered under SERVER.
    EXPECT_TRUE(cloud.SetServer(std::string(SERVER) + "/ ").Ok());
    cloud.SignIn("Ada", "correct horse", [](const CloudReply& r) { EXPECT_TRUE(r.Ok()) << r.error; });
    http.Poll();
    return cloud;
  }
  std::filesystem::path File() const { return dir.Path() / CLOUD_SESSION_FILE_NAME; }

  test::ScratchDirectory dir{"inkleap-cloud-client"};
  ScriptedNetworkStatus network;
  // Declaration order matters here: the client is built on the network status, and the service on
  // the client and the directory. Destruction runs the other way, so the service goes first.
  ScriptedHttpClient http{network};
  CloudService cloud{http, dir.Path() / CLOUD_SESSION_FILE_NAME};
};

TEST_F(CloudServiceTest, ASignInIsKeptOwnerOnlyWithoutThePassword) {
  SignedIn();
  EXPECT_EQ(cloud.Server(), SERVER) << "the address is trimmed";
  EXPECT_TRUE(cloud.SignedIn());
  EXPECT_EQ(http.SentRequests().back().body, R"({"name":"Ada","password":"correct horse"})");
  const std::string kept = ReadFile(File());
  EXPECT_NE(kept.find(TOKEN), std::string::npos);
  EXPECT_EQ(kept.find("correct horse"), std::string::npos);
  struct stat info {};
  // Stops the test if stat fails, since the mode checked next would then mean nothing.
  ASSERT_EQ(::stat(File().c_str(), &info), 0);
  // The mask drops the file type bits and leaves the permissions; 0600 is read and write for the
  // owner alone.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // A new client over the same directory is still signed in.
  CloudService again(http, File());
  // No request or poll comes between, so the session can only have come from the file.
  EXPECT_TRUE(again.SignedIn());
  EXPECT_EQ(again.Session().name, "Ada");
}

TEST_F(CloudServiceTest, SavesNameTheRevisionTheyReplaceAndRememberTheNewOne) {
  SignedIn();
  // The account id from the sign-in reply names the record.
  const std::string path = std::string(SERVER) + "/saves/0123456789abcdef0123456789abcdef.json";
  std::vector<std::string> tags;
  int stored = 0;
  // Plays a server that compares before it writes. A save is accepted when If-Match names the
  // revision now stored, which then goes up by one; otherwise the reply is 412 with the current
  // tag.
  http.On(HttpMethod::Put, path, [&](const HttpRequest& request) {
    tags.push_back(*request.headers.Find("If-Match"));
    if (*request.headers.Find("If-Match") != Tag(stored)) return Reply(412, R"({"error":"stale"})", Tag(stored));
    ++stored;
    return Reply(200, "{}", Tag(stored));
  });
  std::optional<CloudSaveReply> reply;
  // The first save names revision 0, matches the stored 0, and gets tag 1 back, which the session
  // keeps.
  cloud.PutRecord("{}", cloud.Session().revision, [&](const CloudSaveReply& r) { reply = r; });
  http.Poll();
  ASSERT_TRUE(reply && reply->Ok());
  EXPECT_EQ(cloud.Session().revision, 1);
  EXPECT_EQ(CloudService(http, File()).Session().revision, 1) << "kept in the session file";

  // Another device saved meanwhile: a write over revision 1 is stale.
  stored = 4;
  // The save names revision 1 while the server holds 4. The reply reports 4, but the session stays
  // at 1, so repeating the save with the session's revision would be refused again.
  cloud.PutRecord("{}", cloud.Session().revision, [&](const CloudSaveReply& r) { reply = r; });
  http.Poll();
  EXPECT_TRUE(reply->stale);
  EXPECT_EQ(reply->revision, 4);
  EXPECT_EQ(cloud.Session().revision, 1) << "a refused save changes nothing kept";
  EXPECT_EQ(tags, (std::vector<std::string>{"\"0\"", "\"1\""}));
}

TEST_F(CloudServiceTest, AnswersAreReadAsTheServerMeansThem) {
  SignedIn();
  const std::string path = std::string(SERVER) + "/saves/0123456789abcdef0123456789abcdef.json";
  struct Case {
    const char* name;
    HttpResponse answer;
    bool ok, exists;
    int64_t revision;
    bool signedInAfter;
  };
  // A 404 is a good answer that means no record exists, and it still carries revision 0. A 200
  // without an ETag counts as a failure, because the next save would have no revision to name. A
  // 503 leaves the session alone, while a 401 ends it. Keep the 401 row last: the check after the
  // loop expects the session file without its token.
  const Case cases[] = {
      {"nothing saved yet", Reply(404, R"({"error":"no record saved yet"})", "\"0\""), true, false, 0, true},
      {"a record", Reply(200, R"({"totalHint":1})", "\"7\""), true, true, 7, true},
      {"a record without its revision", Reply(200, "{}"), false, true, -1, true},
      {"a server failure", Reply(503, R"({"error":"the store is unavailable"})"), false, false, 0, true},
      {"an expired session", Reply(401, R"({"error":"sign in again"})"), false, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Signs in again if an earlier case ended the session, so rows don't depend on the one before.
    if (!cloud.SignedIn()) SignedIn();
    // The handler refers to the loop's case, which is fine because it runs in the poll of the same
    // pass. Each pass registers the path anew, and the newest handler must win.
    http.On(HttpMethod::Get, path, [&](const HttpRequest&) { return c.answer; });
    std::optional<CloudRecordReply> reply;
    cloud.GetRecord([&](const CloudRecordReply& r) { reply = r; });
    http.Poll();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Ok(), c.ok) << reply->error;
    EXPECT_EQ(reply->exists, c.exists);
    // The revision is compared for good answers only, so the numbers in the failing rows are not
    // checked.
    if (c.ok) {
      EXPECT_EQ(reply->revision, c.revision);
    }
    EXPECT_EQ(cloud.SignedIn(), c.signedInAfter);
  }
  EXPECT_EQ(ReadFile(File()).find(TOKEN), std::string::npos) << "the ended session is forgotten on disk too";
}

TEST_F(CloudServiceTest, ServerAddressesAreCheckedAndAnotherServerSignsOut) {
  SignedIn();
  // In turn: no address, two schemes other than HTTP, no host, and a query that would end up in
  // the middle of request URLs once a path is appended.
  for (const char* bad : {"", "ftp://cloud.test", "javascript:alert(1)", "http://", "http://cloud.test/?x=1"}) {
    EXPECT_FALSE(cloud.SetServer(bad).Ok()) << bad;
  }
  EXPECT_TRUE(cloud.SignedIn()) << "a refused address changes nothing";
  // The session was granted by the first server, so a move to another one must drop it.
  ASSERT_TRUE(cloud.SetServer("https://other.test").Ok());
  EXPECT_FALSE(cloud.SignedIn());
  EXPECT_EQ(cloud.Server(), "https://other.test");
}

TEST(ScriptedHttpRelay, LoopbackRequestsNoHandlerAnswersReachARealServer) {
  testing::LoopbackServer server;
  server.Server().Get("/health", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
  ScriptedNetworkStatus network;
  ScriptedHttpClient http(network);
  // The relay takes a factory, and here it makes a real curl client.
  http.RelayLoopback([] { return std::make_unique<CurlHttpClient>(); });
  struct Case {
    const char* name;
    std::string url;
    bool online;
    int status;
  };
  // Status 0 means that no HTTP answer came. The offline row shows that the scripted network state
  // also governs relayed requests, and the last row that other hosts are not relayed even when
  // online.
  const Case cases[] = {
      {"loopback, online", server.Url("/health"), true, 200},
      {"loopback, offline", server.Url("/health"), false, 0},
      {"not loopback", "http://example.test/health", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    network.SetReachable(c.online);
    std::optional<HttpResponse> answer;
    HttpRequest request;
    request.url = c.url;
    http.Send(request, [&](const HttpResponse& r) { answer = r; });
    // A real server answers from its own thread, so one poll may not be enough, unlike with
    // scripted handlers.
    const testing::PollLoopResult loop = testing::PollUntil([&] { http.Poll(); }, [&] { return answer.has_value(); });
    ASSERT_TRUE(loop.finished);
    // A relay that waited for the server inside Poll could exceed this limit.
    EXPECT_LT(loop.longestPollSeconds, testing::LONGEST_POLL_SECONDS);
    EXPECT_EQ(answer->status, c.status) << answer->error;
  }
}

}  // namespace
}  // namespace inkleap
