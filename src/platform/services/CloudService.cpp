/*
 * Talks to the game's server over HTTP and keeps the stored sign-in in step with its answers. Most
 * calls build a request with Request, which adds the address and bearer token, and give it to
 * Send, which turns the response into a CloudReply before the caller's callback runs. After
 * construction, a change to session_ is followed by Keep, so the file matches memory. Callbacks
 * capture `this`, so the service must outlive its requests in flight.
 */
#include "platform/services/CloudService.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"
#include "platform/core/Log.h"

namespace inkleap {

using nlohmann::json;

namespace {

constexpr const char* NO_SERVER = "no server is set";
constexpr const char* SIGNED_OUT = "not signed in";

// The revision of an ETag "N"; -1 when it is not one.
int64_t RevisionOf(const HttpResponse& response) {
  const std::string* tag = response.headers.Find("ETag");
  // Three characters is the shortest tag that fits, one digit in quotes. A tag of "12" gives 12;
  // "12a" stops the parse before the closing quote and gives -1, as does a weak tag, which starts
  // with W.
  if (!tag || tag->size() < 3 || tag->front() != '"' || tag->back() != '"') return -1;
  int64_t revision = -1;
  const char* end = tag->data() + tag->size() - 1;
  const auto [ptr, ec] = std::from_chars(tag->data() + 1, end, revision);
  return ec == std::errc{} && ptr == end ? revision : -1;
}

// Picks the most specific reason at hand: the transport's error when no answer came, then the
// body's "error" text, then the bare status, such as "the server answered 503".
std::string ReasonOf(const HttpResponse& response) {
  if (!response.Answered()) return response.error;
  const json body = ParseJsonOrDiscarded(response.body);
  if (body.is_object() && body.contains("error") && body["error"].is_string()) return body["error"];
  return "the server answered " + std::to_string(response.status);
}

}  // namespace

CloudService::CloudService(IHttpClient& http, std::filesystem::path sessionFile)
    : http_(http), file_(std::move(sessionFile)) {
  Result<CloudSession> loaded = CloudSession::Load(file_);
  if (loaded) {
    session_ = std::move(loaded).Value();
  } else {
    // The default session stays in place, so there is no server address either until SetServer
    // gives one.
    DebugLog("cloud: " + loaded.ErrorMessage() + "; signed out");
  }
}

Result<void> CloudService::SetServer(std::string_view url) {
  Result<std::string> address = NormalizeServerAddress(url);
  if (!address) return Error{address.ErrorMessage()};
  // Compares normalized addresses, so a trailing slash alone does not sign the player out. For a
  // different server the token is dropped first, because Request would otherwise send it there.
  if (*address != session_.server) {
    session_.SignOut();
    session_.server = *address;
    Keep();
  }
  return {};
}

HttpRequest CloudService::Request(HttpMethod method, std::string_view path, std::string body) const {
  HttpRequest request;
  request.method = method;
  request.url = session_.server + std::string(path);
  if (session_.SignedIn()) request.headers.Add("Authorization", "Bearer " + session_.token);
  if (method == HttpMethod::Put || method == HttpMethod::Post) request.headers.Add("Content-Type", "application/json");
  request.body = std::move(body);
  return request;
}

void CloudService::Send(HttpRequest request, std::function<void(const CloudReply&, const HttpResponse&)> done) {
  // Here `done` runs before Send returns, with status 0, so callers must be ready for an immediate
  // callback.
  if (session_.server.empty()) {
    CloudReply reply;
    reply.error = NO_SERVER;
    done(reply, HttpResponse{});
    return;
  }
  http_.Send(std::move(request), [this, done = std::move(done)](const HttpResponse& response) {
    CloudReply reply;
    reply.status = response.status;
    if (!response.Answered() || response.status < 200 || response.status >= 300) reply.error = ReasonOf(response);
    // Runs before `done`, so the callback already sees SignedIn() as false. A 401 received while
    // signed out leaves the session and its file alone.
    if (response.status == 401 && session_.SignedIn()) {
      // The session ended on the server (expired, or signed out elsewhere): sign in again.
      session_.SignOut();
      Keep();
    }
    done(reply, response);
  });
}

void CloudService::StartSession(const HttpResponse& response) {
  const json body = ParseJsonOrDiscarded(response.body);
  if (!body.is_object()) return;
  session_.id = body.value("id", "");
  session_.name = body.value("name", "");
  session_.token = body.value("token", "");
  session_.expiresAt = body.value("expiresAt", int64_t{0});
  // The kept revision described an earlier sign-in's record; 0 says this machine has none of the
  // new one yet.
  session_.revision = 0;
  Keep();
}

void CloudService::CreateAccount(std::string_view name, std::string_view password,
                                 std::function<void(const CloudReply&)> done) {
  // Invalid UTF-8 in the typed text is replaced, since the default handler would throw.
  const std::string body = json{{"name", name}, {"password", password}}.dump(-1, ' ', false, json::error_handler_t::replace);
  Send(Request(HttpMethod::Post, "/accounts", body), [this, done](const CloudReply& reply, const HttpResponse& response) {
    // The session starts before `done` runs, so the callback can make signed-in calls straight
    // away.
    if (reply.Ok()) StartSession(response);
    done(reply);
  });
}

void CloudService::SignIn(std::string_view name, std::string_view password, std::function<void(const CloudReply&)> done) {
  const std::string body = json{{"name", name}, {"password", password}}.dump(-1, ' ', false, json::error_handler_t::replace);
  Send(Request(HttpMethod::Post, "/sessions", body), [this, done](const CloudReply& reply, const HttpResponse& response) {
    if (reply.Ok()) StartSession(response);
    done(reply);
  });
}

void CloudService::SignOut() {
  if (!session_.SignedIn()) return;
  // Must be built before the session is cleared, because Request copies the token into the header
  // at this point.
  HttpRequest request = Request(HttpMethod::Delete, "/sessions/current");
  session_.SignOut();
  Keep();
  // Goes round Send on purpose of effect: a late 401 handled there would end a session started in
  // the meantime.
  http_.Send(std::move(request), [](const HttpResponse&) {});
}

void CloudService::Me(std::function<void(const CloudReply&)> done) {
  if (!SignedIn()) return done(CloudReply{0, SIGNED_OUT});
  Send(Request(HttpMethod::Get, "/me"), [this, done](const CloudReply& reply, const HttpResponse& response) {
    const json body = ParseJsonOrDiscarded(response.body);
    if (reply.Ok() && body.is_object()) {
      // A field absent from the answer keeps its present value.
      session_.id = body.value("id", session_.id);
      session_.name = body.value("name", session_.name);
      Keep();
    }
    done(reply);
  });
}

void CloudService::GetRecord(std::function<void(const CloudRecordReply&)> done) {
  if (!SignedIn()) {
    CloudRecordReply reply;
    reply.error = SIGNED_OUT;
    return done(reply);
  }
  Send(Request(HttpMethod::Get, "/saves/" + session_.id + ".json"), [done](const CloudReply& r, const HttpResponse& response) {
    CloudRecordReply reply;
    static_cast<CloudReply&>(reply) = r;
    // Only a 404 carrying revision 0 means an empty slot; it becomes a success with `exists`
    // false. Another 404 keeps its error.
    if (response.status == 404 && RevisionOf(response) == 0) {
      reply.error.clear();  // nothing saved yet
    } else if (reply.Ok()) {
      reply.exists = true;
      reply.body = response.body;
      reply.revision = RevisionOf(response);
      // A later save has to name the revision it replaces, so a record without a usable one counts
      // as failed even though its body is filled in.
      if (reply.revision < 1) reply.error = "the server sent a record without its revision";
    }
    done(reply);
  });
}

void CloudService::PutRecord(std::string body, int64_t replaces, std::function<void(const CloudSaveReply&)> done) {
  if (!SignedIn()) {
    CloudSaveReply reply;
    reply.error = SIGNED_OUT;
    return done(reply);
  }
  HttpRequest request = Request(HttpMethod::Put, "/saves/" + session_.id + ".json", std::move(body));
  // Builds the quoted form that If-Match needs: replacing revision 7 sends "7" with its quotes.
  // The server can then refuse with 412 if its record has moved on.
  std::string tag(1, '"');
  tag.append(std::to_string(replaces)).push_back('"');
  request.headers.Add("If-Match", tag);
  Send(std::move(request), [this, done](const CloudReply& r, const HttpResponse& response) {
    CloudSaveReply reply;
    static_cast<CloudReply&>(reply) = r;
    reply.revision = RevisionOf(response);
    // The error stays set, so Ok() is false beside `stale`. The server's revision is reported but
    // not remembered, as this machine does not hold that record.
    if (response.status == 412) {
      reply.stale = true;
    } else if (reply.Ok()) {
      RememberRevision(reply.revision);
    }
    done(reply);
  });
}

// PutRecord calls this after a successful save. GetRecord does not, so a caller that adopts a
// retrieved record must call it itself.
void CloudService::RememberRevision(int64_t revision) {
  session_.revision = revision;
  Keep();
}

void CloudService::InviteCode(std::function<void(const CloudReply&, const std::string&)> done) {
  if (!SignedIn()) return done(CloudReply{0, SIGNED_OUT}, "");
  Send(Request(HttpMethod::Post, "/invites"), [done](const CloudReply& reply, const HttpResponse& response) {
    const json body = ParseJsonOrDiscarded(response.body);
    const std::string code = reply.Ok() && body.is_object() ? body.value("code", "") : "";
    done(reply, code);
  });
}

std::string CloudService::JoinLink(std::string_view code) const { return session_.server + "/join/" + std::string(code); }

void CloudService::MarkHardest(int level, bool passed) {
  // Levels count from 1; level 12 passed posts to /hardest/12/passed.
  if (!SignedIn() || level < 1) return;
  Send(Request(HttpMethod::Post, "/hardest/" + std::to_string(level) + (passed ? "/passed" : "/played")),
       [](const CloudReply& reply, const HttpResponse&) {
         if (!reply.Ok()) DebugLog("cloud: hardest mark not counted: " + reply.error);
       });
}

void CloudService::HardestFigures(std::function<void(const CloudReply&, const std::string&)> done) {
  // Works signed out too; the token is added only when there is one.
  Send(Request(HttpMethod::Get, "/hardest"), [done](const CloudReply& reply, const HttpResponse& response) {
    done(reply, reply.Ok() ? response.body : std::string());
  });
}

void CloudService::CheckHealth(std::function<void(bool)> done) {
  if (session_.server.empty()) return done(false);
  HttpRequest request = Request(HttpMethod::Get, "/health");
  // Only the status matters, and it must be exactly 200. Without Send, a 401 here does not sign
  // out.
  http_.Send(std::move(request), [done](const HttpResponse& response) { done(response.status == 200); });
}

void CloudService::Keep() {
  // A failed write is only logged; the session in memory carries on.
  if (Result<void> saved = session_.Save(file_); !saved) DebugLog("cloud: " + saved.ErrorMessage());
}

}  // namespace inkleap
