/*
 * Sends requests to a server on the loopback address and flattens each outcome into an Answer, so
 * tests compare plain values. Every call goes through Send(), which picks the HTTP verb.
 * CreateAccount() yields the session whose id and token the record calls then use, and the ETag of
 * an answer can serve as the If-Match of a later PutRecord().
 */
#include "CloudClient.h"

namespace inkleap::cloudtest {

using nlohmann::json;

std::string Answer::Error() const {
  // With exceptions off, a body that is not JSON parses to a discarded value, which is no object
  // and so gives "".
  const json parsed = json::parse(body, nullptr, false);
  if (parsed.is_object() && parsed.contains("error") && parsed["error"].is_string()) return parsed["error"];
  return "";
}

// The quotes are part of the tag: revision 7 gives three characters, "7" with its quotes.
std::string RevisionTag(long long revision) {
  std::string tag(1, '"');
  tag.append(std::to_string(revision));
  tag.push_back('"');
  return tag;
}

httplib::Headers Bearer(const std::string& token) { return {{"Authorization", "Bearer " + token}}; }

CloudClient::CloudClient(int port) : http_("127.0.0.1", port) {
  http_.set_connection_timeout(5, 0);
  http_.set_read_timeout(10, 0);
  http_.set_write_timeout(10, 0);
}

Answer CloudClient::Send(const std::string& method, const std::string& path, const std::string& body,
                         const httplib::Headers& headers, const std::string& contentType) {
  httplib::Result result = [&] {
    // GET sends no body, and a method not named here goes out as POST.
    if (method == "GET") return http_.Get(path, headers);
    if (method == "DELETE") return http_.Delete(path, headers, body, contentType);
    if (method == "PUT") return http_.Put(path, headers, body, contentType);
    if (method == "PATCH") return http_.Patch(path, headers, body, contentType);
    return http_.Post(path, headers, body, contentType);
  }();
  // No answer at all, such as a refused connection or a timeout, leaves status at 0.
  if (!result) return {};
  return {result->status, result->body, result->get_header_value("ETag")};
}

std::optional<TestSession> CloudClient::CreateAccount(const std::string& name, const std::string& password) {
  const Answer a = Send("POST", "/accounts", json{{"name", name}, {"password", password}}.dump());
  if (a.status != 201) return std::nullopt;
  // A 201 whose body is not JSON, or lacks one of these strings, throws instead of giving nullopt.
  const json j = json::parse(a.body);
  return TestSession{j["id"], j["name"], j["token"]};
}

Answer CloudClient::SignIn(const std::string& name, const std::string& password) {
  return Send("POST", "/sessions", json{{"name", name}, {"password", password}}.dump());
}

Answer CloudClient::GetRecord(const TestSession& session, const std::string& id) {
  // An empty id means the session's own record; another id asks for that record with this
  // session's token.
  return Send("GET", "/saves/" + (id.empty() ? session.id : id) + ".json", "", Bearer(session.token));
}

Answer CloudClient::PutRecord(const TestSession& session, const std::string& body, const std::string& ifMatch,
                              const std::string& id) {
  httplib::Headers headers = Bearer(session.token);
  // Sent even when `ifMatch` is empty, so the header is always present.
  headers.emplace("If-Match", ifMatch);
  return Send("PUT", "/saves/" + (id.empty() ? session.id : id) + ".json", body, headers);
}

// The same arguments give the same text. With 5 levels the stars run 2, 3, 1, 2, 3 and only level
// 5 has "hint" true; with 0 the normal list is empty.
std::string SampleRecord(const std::string& id, int levels, const std::string& mark) {
  json normal = json::array();
  for (int level = 1; level <= levels; ++level) {
    normal.push_back({{"level", level}, {"mode", 0}, {"totalStar", 1 + level % 3}, {"hint", level % 5 == 0},
                      {"didReceiveFreeHint", false}, {"multipleHint", -1}});
  }
  return json{{"id", id},
              {"userName", mark},
              {"levelDatas_Normal", normal},
              {"levelDatas_Hardest", json::array()},
              {"levelDatas_Daily", json::array()},
              {"levelDatas_Halloween", json::array()},
              {"isUsingAds", true},
              {"shareGame", false},
              {"inviteGame", false},
              {"likeFanpage", false},
              {"totalHint", 3},
              {"totalSkip", 1},
              {"hardestModePhase", 0},
              {"nextLevelTime", "01/02/2026 08:00:00"},
              {"totalCoin", 250}}
      .dump();
}

}  // namespace inkleap::cloudtest
