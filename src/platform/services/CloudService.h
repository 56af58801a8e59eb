#pragma once
// The client of the game's own server, inkleap-cloud (docs/cloud.md): accounts, the one cloud
// record of the signed-in profile behind GET/PUT {server}/saves/{id}.json with its revision,
// invite codes and the hardest levels' figures. Every call goes through the engine's HTTP client
// and answers in a later frame; nothing here waits. The sign-in lives in CloudSession's file.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Result.h"
#include "platform/services/CloudSession.h"
#include "platform/services/HttpClient.h"

namespace inkleap {

// How a call ended: `status` is the HTTP status (0 when no answer came) and `error` the reason
// when it did not succeed (the server's one line, or the transport's).
struct CloudReply {
  int status = 0;
  std::string error;
  bool Ok() const { return error.empty(); }
};

// A retrieve: `exists` false when nothing was saved yet (revision 0).
struct CloudRecordReply : CloudReply {
  bool exists = false;
  std::string body;
  int64_t revision = 0;
};

// A save: stored as `revision`; or `stale` when the stored record is another revision than the
// one this save replaced (`revision` is then the stored one).
struct CloudSaveReply : CloudReply {
  bool stale = false;
  int64_t revision = 0;
};

class CloudService {
 public:
  CloudService(IHttpClient& http, std::filesystem::path sessionFile);

  const CloudSession& Session() const { return session_; }
  bool SignedIn() const { return session_.SignedIn(); }
  // The server's address (empty: none set).
  const std::string& Server() const { return session_.server; }
  // Sets the server's address (kept in the session file); another server signs out.
  Result<void> SetServer(std::string_view url);

  void CreateAccount(std::string_view name, std::string_view password, std::function<void(const CloudReply&)> done);
  void SignIn(std::string_view name, std::string_view password, std::function<void(const CloudReply&)> done);
  // Forgets the session at once and tells the server to end it.
  void SignOut();
  // GET /me: the profile's id and name (refreshing the kept ones).
  void Me(std::function<void(const CloudReply&)> done);

  void GetRecord(std::function<void(const CloudRecordReply&)> done);
  // Saves `body` over revision `replaces`.
  void PutRecord(std::string body, int64_t replaces, std::function<void(const CloudSaveReply&)> done);
  // Remembers `revision` as the one this machine now has.
  void RememberRevision(int64_t revision);

  // The profile's invite code.
  void InviteCode(std::function<void(const CloudReply&, const std::string& code)> done);
  // The page a friend opens for `code`.
  std::string JoinLink(std::string_view code) const;

  // Counts a hardest level played or passed for this profile (nothing when signed out).
  void MarkHardest(int level, bool passed);
  // The hardest levels' "passed/played" texts, as the JSON array the server sends.
  void HardestFigures(std::function<void(const CloudReply&, const std::string& json)> done);

  // A connectivity check: whether the server's /health answers.
  void CheckHealth(std::function<void(bool)> done);

 private:
  HttpRequest Request(HttpMethod method, std::string_view path, std::string body = "") const;
  // Sends `request`; the reply's error says why a non-2xx answer failed. A 401 signs out.
  void Send(HttpRequest request, std::function<void(const CloudReply&, const HttpResponse&)> done);
  void StartSession(const HttpResponse& response);
  void Keep();

  IHttpClient& http_;
  std::filesystem::path file_;
  CloudSession session_;
};

}  // namespace inkleap
