// The server's API on both stores: accounts and sessions, the cloud record and its revisions,
// invite codes, the hardest levels' figures and the sign-in limits.

#include <nlohmann/json.hpp>
#include <thread>

#include "CloudServerTest.h"

namespace inkleap::cloudtest {
namespace {

using nlohmann::json;

class CloudApi : public CloudServerTest {};
INKLEAP_ON_BOTH_STORES(CloudApi);

TEST_P(CloudApi, AccountsSignInAndOut) {
  auto server = StartServer();
  CloudClient client(server->Port());
  const std::optional<TestSession> ada = client.CreateAccount("Ada Lovelace", "analytical");
  ASSERT_TRUE(ada);
  EXPECT_EQ(ada->id.size(), 32u);
  // Names differ by more than case.
  EXPECT_EQ(client.Send("POST", "/accounts", R"({"name":"ada lovelace","password":"different1"})").status, 409);

  const Answer me = client.Send("GET", "/me", "", Bearer(ada->token));
  ASSERT_EQ(me.status, 200);
  EXPECT_EQ(json::parse(me.body), (json{{"id", ada->id}, {"name", "Ada Lovelace"}}));

  EXPECT_EQ(client.SignIn("Ada Lovelace", "wrong password").status, 401);
  const Answer signIn = client.SignIn("ADA LOVELACE", "analytical");
  ASSERT_EQ(signIn.status, 200) << signIn.body;
  const std::string second = json::parse(signIn.body)["token"];
  EXPECT_NE(second, ada->token);

  // Signing out ends that session only.
  EXPECT_EQ(client.Send("DELETE", "/sessions/current", "", Bearer(ada->token)).status, 204);
  EXPECT_EQ(client.Send("GET", "/me", "", Bearer(ada->token)).status, 401);
  EXPECT_EQ(client.Send("GET", "/me", "", Bearer(second)).status, 200);
  // Only the token's hash is kept.
  EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM sessions WHERE token_hash = '" + second + "'"), 0);
}

TEST_P(CloudApi, RecordRevisionsRefuseAnOlderWrite) {
  auto server = StartServer();
  CloudClient client(server->Port());
  const TestSession ada = *client.CreateAccount("ada");
  const TestSession bob = *client.CreateAccount("bob");

  const Answer none = client.GetRecord(ada);
  EXPECT_EQ(none.status, 404);
  EXPECT_EQ(none.etag, "\"0\"");

  ASSERT_EQ(client.PutRecord(ada, SampleRecord(ada.id, 5, "first"), "\"0\"").status, 200);
  // A device that never saw revision 1 still thinks it writes the first one.
  const Answer older = client.PutRecord(ada, SampleRecord(ada.id, 2, "older"), "\"0\"");
  EXPECT_EQ(older.status, 412);
  EXPECT_EQ(json::parse(older.body)["revision"], 1);
  const Answer newer = client.PutRecord(ada, SampleRecord(ada.id, 9, "second"), "\"1\"");
  EXPECT_EQ(newer.status, 200);
  EXPECT_EQ(newer.etag, "\"2\"");
  EXPECT_EQ(client.PutRecord(ada, SampleRecord(ada.id, 9), "\"1\"").status, 412);

  const Answer stored = client.GetRecord(ada);
  ASSERT_EQ(stored.status, 200);
  EXPECT_EQ(stored.etag, "\"2\"");
  EXPECT_EQ(json::parse(stored.body), json::parse(SampleRecord(ada.id, 9, "second")));

  // Another profile's record is neither read nor written.
  EXPECT_EQ(client.GetRecord(bob, ada.id).status, 403);
  EXPECT_EQ(client.PutRecord(bob, SampleRecord(ada.id, 1), "\"2\"", ada.id).status, 403);
  EXPECT_EQ(client.GetRecord(bob).status, 404);
}

TEST_P(CloudApi, InviteCodesAndHardestFigures) {
  auto server = StartServer();
  CloudClient client(server->Port());
  const TestSession ada = *client.CreateAccount("ada");
  const TestSession bob = *client.CreateAccount("bob");
  const TestSession cyd = *client.CreateAccount("cyd");

  const Answer code = client.Send("POST", "/invites", "", Bearer(ada.token));
  ASSERT_EQ(code.status, 200);
  const std::string adaCode = json::parse(code.body)["code"];
  EXPECT_EQ(json::parse(client.Send("POST", "/invites", "", Bearer(ada.token)).body)["code"], adaCode);
  EXPECT_EQ(json::parse(client.Send("GET", "/invites/" + adaCode).body)["name"], "ada");
  EXPECT_NE(client.Send("GET", "/join/" + adaCode).body.find("ada invites you"), std::string::npos);

  const std::string accept = "/invites/" + adaCode + "/accept";
  EXPECT_EQ(client.Send("POST", accept, "", Bearer(ada.token)).status, 400);
  EXPECT_EQ(client.Send("POST", accept, "", Bearer(bob.token)).status, 200);
  EXPECT_EQ(client.Send("POST", accept, "", Bearer(bob.token)).status, 409);
  EXPECT_EQ(client.Send("POST", "/invites/ZZZZZZZZ/accept", "", Bearer(cyd.token)).status, 404);

  // Each mark counts once per profile; a pass counts as played too.
  for (const TestSession* s : {&ada, &ada, &bob}) EXPECT_EQ(client.Send("POST", "/hardest/2/passed", "", Bearer(s->token)).status, 204);
  EXPECT_EQ(client.Send("POST", "/hardest/2/played", "", Bearer(cyd.token)).status, 204);
  EXPECT_EQ(client.Send("POST", "/hardest/19/passed", "", Bearer(cyd.token)).status, 404);
  const json figures = json::parse(client.Send("GET", "/hardest").body);
  ASSERT_EQ(figures.size(), 18u);
  EXPECT_EQ(figures[0], "0/0");
  EXPECT_EQ(figures[1], "2/3");
  // A signed-in player's own pass is left out: the game adds it itself.
  EXPECT_EQ(json::parse(client.Send("GET", "/hardest", "", Bearer(ada.token)).body)[1], "1/3");
}

TEST_P(CloudApi, FailedSignInsAreLimitedPerName) {
  auto server = StartServer({"--sign-in-limit", "3"});
  CloudClient client(server->Port());
  ASSERT_TRUE(client.CreateAccount("ada", "the right one"));
  ASSERT_TRUE(client.CreateAccount("bob", "the right one"));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(client.SignIn("ada", "guess number " + std::to_string(i)).status, 401);
  // Blocked now, even with the right password; another name is not.
  const Answer blocked = client.SignIn("ada", "the right one");
  EXPECT_EQ(blocked.status, 429);
  EXPECT_FALSE(blocked.Error().empty());
  EXPECT_EQ(client.SignIn("bob", "the right one").status, 200);
  // An unknown name counts against the address like any other failure.
  for (int i = 0; i < 15; ++i) client.SignIn("nobody" + std::to_string(i), "whatever you say");
  EXPECT_EQ(client.SignIn("bob", "the right one").status, 429);
}

TEST_P(CloudApi, SessionsExpire) {
  // Expiry is kept in whole seconds, so a session lasts between S - 1 and S seconds: three leave
  // the first request two seconds even on a loaded machine.
  auto server = StartServer({"--session-seconds", "3"});
  CloudClient client(server->Port());
  const TestSession ada = *client.CreateAccount("ada");
  EXPECT_EQ(client.Send("GET", "/me", "", Bearer(ada.token)).status, 200);
  std::this_thread::sleep_for(std::chrono::milliseconds(3100));
  const Answer expired = client.Send("GET", "/me", "", Bearer(ada.token));
  EXPECT_EQ(expired.status, 401);
  EXPECT_EQ(client.PutRecord(ada, SampleRecord(ada.id, 1), "\"0\"").status, 401);
}

TEST_P(CloudApi, InstancesShareOneStore) {
  // The server keeps nothing of its own: a session opened on one instance works on another.
  auto first = StartServer();
  auto second = StartServer();
  CloudClient one(first->Port()), two(second->Port());
  const TestSession ada = *one.CreateAccount("ada");
  ASSERT_EQ(two.PutRecord(ada, SampleRecord(ada.id, 3), "\"0\"").status, 200);
  EXPECT_EQ(one.PutRecord(ada, SampleRecord(ada.id, 3), "\"0\"").status, 412);
  EXPECT_EQ(one.GetRecord(ada).etag, "\"1\"");
}

}  // namespace
}  // namespace inkleap::cloudtest
