// 300 malformed or hostile requests against a store holding two accounts and a record: every one
// is answered 4xx with a one-line reason, and nothing is stored.

#include <nlohmann/json.hpp>
#include <thread>

#include "CloudServerTest.h"

namespace inkleap::cloudtest {
namespace {

using nlohmann::json;

// The list below has 67 cases, so 300 requests make four full rounds (268) and then run the first
// 32 cases a fifth time. With fewer requests than cases, the last ones would never run.
constexpr int REQUESTS = 300;

// The empty subclass gives these tests a suite name of their own, which the macro below
// instantiates once per store.
class CloudHostile : public CloudServerTest {};
INKLEAP_ON_BOTH_STORES(CloudHostile);

// A valid record of `id` with one field replaced.
std::string RecordWith(const std::string& id, const std::string& field, const json& value) {
  json record = json::parse(SampleRecord(id, 3));
  // Assignment through `[]` adds the key when it is absent, so `field` has to match a name in the
  // sample exactly; otherwise the record keeps its valid value and gains an extra one.
  record[field] = value;
  return record.dump();
}

std::string EntryWith(const std::string& id, const std::string& field, const json& value) {
  json record = json::parse(SampleRecord(id, 3));
  // Changes the second of the three levels, so a check that looked only at the first entry would
  // let the record through. The sample needs at least two levels for this index to exist.
  record["levelDatas_Normal"][1][field] = value;
  return record.dump();
}

// Fills the store first, takes a snapshot of it, sends the bad requests in turn and compares the
// store with the snapshot at the end. All cases share one server and one store, so a request that
// got through could change what later cases meet; the final comparison is what shows it.
TEST_P(CloudHostile, EveryBadRequestIsRefusedAndStoresNothing) {
  auto server = StartServer();
  CloudClient client(server->Port());
  const TestSession ada = *client.CreateAccount("ada");
  const TestSession bob = *client.CreateAccount("bob");
  // This save makes the stored revision 1, which the default tag of `put` below relies on.
  ASSERT_EQ(client.PutRecord(ada, SampleRecord(ada.id, 4), "\"0\"").status, 200);
  ASSERT_EQ(client.Send("POST", "/invites", "", Bearer(ada.token)).status, 200);
  // An expired session of ada's, opened through a second instance whose sessions last a second.
  std::string expired;
  {
    // The lifetime is an option of the whole server, so the short one goes to a second instance;
    // ada's and bob's own sessions on the first must last through the whole test. Both instances
    // use the same store, so the first one knows this token too.
    auto brief = StartServer({"--session-seconds", "1"});
    expired = json::parse(CloudClient(brief->Port()).SignIn("ada", "correct horse").body)["token"];
  }
  // Longer than the one-second lifetime, so the token has run out before any case uses it.
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  // Taken after all the setup, since the accounts, the invite and the extra sign-in add rows
  // themselves. It holds only row counts and the sum of revisions, so the record's content is kept
  // separately on the next line.
  const std::string before = StoredState();
  const std::string adaRecord = client.GetRecord(ada).body;

  const std::string adaPath = "/saves/" + ada.id + ".json";
  // The defaults are ada's own token and the current revision, so a case that changes only the
  // body is refused for that body and not for a stale tag or a missing session. An empty `token`
  // means ada's; an empty `tag` is sent as an empty If-Match.
  const auto put = [&](const std::string& body, const std::string& token = "", const std::string& tag = "\"1\"") {
    httplib::Headers h = Bearer(token.empty() ? ada.token : token);
    h.emplace("If-Match", tag);
    return client.Send("PUT", adaPath, body, h);
  };
  // The content type can be replaced, so that a well-formed body can be sent under the wrong one.
  const auto account = [&](const std::string& body, const std::string& type = "application/json") {
    return client.Send("POST", "/accounts", body, {}, type);
  };
  // Has three levels where the stored record has four, so if a case using it were accepted, the
  // record's body would change as well as its revision.
  const std::string valid = SampleRecord(ada.id, 3);
  using Case = std::function<Answer(int)>;
  // Each case takes the request number, which many ignore and others use to vary their input: the
  // oversized body is 307200 bytes in request 0 and 307267 in request 67. The lambdas capture by
  // reference, so the values they use must stay unchanged and alive until the loop ends. A new
  // case has to be refused with a 4xx and an error text, and must leave the counted tables as they
  // are.
  const std::vector<Case> cases = {
      // Oversized bodies.
      [&](int i) { return put(std::string(300 * 1024 + i, ' ')); },
      [&](int i) { return account(json{{"name", "eve"}, {"password", std::string(5000 + i, 'x')}}.dump()); },
      // Not JSON, or not an object.
      [&](int) { return account("{"); },
      [&](int) { return account("[\"eve\", \"password\"]"); },
      [&](int) { return account("null"); },
      [&](int i) { return account(std::string(1 + i % 7, '\xff')); },
      [&](int) { return put("{\"totalHint\":"); },
      [&](int) { return put("[1,2,3]"); },
      [&](int) { return account(R"({"name":"eve","password":"long enough"})", "text/plain"); },
      // Wrong types and shapes of the account fields.
      [&](int i) { return account(json{{"name", i}, {"password", "long enough"}}.dump()); },
      [&](int) { return account(R"({"name":"eve","password":["long enough"]})"); },
      [&](int) { return account(R"({"password":"long enough"})"); },
      [&](int) { return account(R"({"name":"ev","password":"long enough"})"); },
      [&](int i) { return account(json{{"name", std::string(25 + i % 5, 'e')}, {"password", "long enough"}}.dump()); },
      [&](int) { return account(json{{"name", "eve\nmallory"}, {"password", "long enough"}}.dump()); },
      [&](int) { return account(json{{"name", " eve"}, {"password", "long enough"}}.dump()); },
      [&](int) { return account(json{{"name", "eve'; DROP TABLE accounts;--"}, {"password", "long enough"}}.dump()); },
      [&](int) { return account(R"({"name":"eve","password":"short"})"); },
      [&](int) { return account(R"({"name":"ADA","password":"long enough"})"); },
      // Records with a field of the wrong type.
      [&](int) { return put(RecordWith(ada.id, "totalHint", "3")); },
      [&](int) { return put(RecordWith(ada.id, "totalSkip", 1.5)); },
      [&](int) { return put(RecordWith(ada.id, "hardestModePhase", 5000000000LL)); },
      [&](int) { return put(RecordWith(ada.id, "levelDatas_Normal", json::object())); },
      [&](int) { return put(RecordWith(ada.id, "nextLevelTime", 17)); },
      [&](int) { return put(RecordWith(ada.id, "isUsingAds", 1)); },
      [&](int) { return put(RecordWith(ada.id, "totalCoin", "lots")); },
      [&](int) { return put(RecordWith(ada.id, "pens", json::array({1, "two"}))); },
      [&](int) { return put(RecordWith(ada.id, "settings", json{{"MusicOn", "on"}})); },
      [&](int) { return put(RecordWith(ada.id, "id", bob.id)); },
      [&](int) { return put(EntryWith(ada.id, "level", "2")); },
      [&](int) { return put(EntryWith(ada.id, "mode", 1)); },
      [&](int) { return put(EntryWith(ada.id, "hint", "yes")); },
      [&](int) {
        // Parsed afresh for each request, so erasing the field leaves `valid` whole for the other
        // cases. This covers a missing field, where the cases above have one of the wrong type.
        json r = json::parse(valid);
        r.erase("nextLevelTime");
        return put(r.dump());
      },
      [&](int) { return put(valid, "", ""); },
      // Another profile's record; ids the server never issued.
      [&](int) { return client.GetRecord(bob, ada.id); },
      [&](int) { return client.PutRecord(bob, valid, "\"1\"", ada.id); },
      [&](int) { return client.Send("GET", "/saves/..%2F..%2Fetc%2Fpasswd.json", "", Bearer(ada.token)); },
      [&](int) { return client.Send("GET", "/saves/1%20OR%201=1.json", "", Bearer(ada.token)); },
      [&](int) { return client.Send("GET", "/saves/" + ada.id.substr(1) + ".json", "", Bearer(ada.token)); },
      [&](int) {
        std::string upper = ada.id;
        // The inner cast is needed because toupper is undefined for a negative char.
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return client.Send("PUT", "/saves/" + upper + ".json", valid, Bearer(ada.token));
      },
      // No, wrong, malformed or expired tokens.
      [&](int) { return client.Send("GET", adaPath); },
      [&](int) { return client.Send("PUT", adaPath, valid, {{"If-Match", "\"1\""}}); },
      [&](int i) { return put(valid, std::string(43, static_cast<char>('A' + i % 26))); },
      [&](int) { return client.Send("GET", "/me", "", {{"Authorization", "Basic YWRhOmFkYQ=="}}); },
      [&](int) { return client.Send("GET", "/me", "", {{"Authorization", "Bearer " + ada.token + "x"}}); },
      [&](int) { return client.Send("GET", "/me", "", Bearer(expired)); },
      [&](int) { return put(valid, expired); },
      [&](int) { return client.Send("DELETE", "/sessions/current", "", Bearer(std::string(43, 'q'))); },
      [&](int) { return client.Send("POST", "/invites", "", {}); },
      // Revisions that are not the stored one, or not revisions at all.
      [&](int) { return put(valid, "", "\"0\""); },
      [&](int i) { return put(valid, "", RevisionTag(2 + i)); },
      [&](int) { return put(valid, "", "1"); },
      [&](int) { return put(valid, "", "\"-1\""); },
      [&](int) { return put(valid, "", "\"99999999999999999999\""); },
      [&](int) { return put(valid, "", "W/\"1\""); },
      // Invite codes and hardest levels that do not exist.
      [&](int) { return client.Send("GET", "/invites/abc"); },
      [&](int) { return client.Send("GET", "/invites/ZZZZZZZZ"); },
      [&](int) { return client.Send("POST", "/invites/ZZZZZZZZ/accept", "", Bearer(bob.token)); },
      [&](int) { return client.Send("GET", "/join/%3Cscript%3E"); },
      [&](int i) { return client.Send("POST", "/hardest/" + std::to_string(i % 2 ? 0 : 19) + "/passed", "", Bearer(bob.token)); },
      [&](int) { return client.Send("POST", "/hardest/3/passed", "", {}); },
      [&](int) { return client.Send("POST", "/hardest/3/won", "", Bearer(bob.token)); },
      // Paths and methods that are not served.
      [&](int) { return client.Send("GET", "/saves"); },
      [&](int) { return client.Send("PATCH", "/me", "{}", Bearer(ada.token)); },
      [&](int) { return client.Send("DELETE", "/accounts", "", Bearer(ada.token)); },
      [&](int i) { return client.Send("GET", std::string(1, '/').append(std::string(100 + i, 'a'))); },
      // Sign-ins that fail (they count towards the limits, which are not progress).
      [&](int i) { return client.SignIn("ada", "not the password " + std::to_string(i)); },
  };

  for (int i = 0; i < REQUESTS; ++i) {
    // Goes round the list in order. Its length is odd, so a case meets odd and even request
    // numbers in turn: the one choosing between hardest levels 0 and 19 is case 59, which sends 0
    // in request 59 and 19 in request 126.
    const size_t which = static_cast<size_t>(i) % cases.size();
    const Answer answer = cases[which](i);
    // Names the case in any failure of the checks that follow, as they are the same four for every
    // request.
    SCOPED_TRACE("case " + std::to_string(which) + ", request " + std::to_string(i));
    EXPECT_GE(answer.status, 400) << answer.body;
    // A 5xx would mean that the server failed on the input instead of refusing it.
    EXPECT_LT(answer.status, 500) << answer.body;
    EXPECT_FALSE(answer.Error().empty()) << answer.body;
    EXPECT_EQ(answer.Error().find('\n'), std::string::npos);
  }
  EXPECT_EQ(StoredState(), before);
  // Catches a change of content that leaves the row counts and revisions alone.
  EXPECT_EQ(client.GetRecord(ada).body, adaRecord);
  // The server still answers after all the requests, and neither the sign-out with an unknown
  // token nor the failed sign-ins ended ada's session.
  EXPECT_EQ(client.Send("GET", "/me", "", Bearer(ada.token)).status, 200);
}

}  // namespace
}  // namespace inkleap::cloudtest
