// Invite codes: one per profile, for the game's share and invite offers. A friend's game can look
// a code up, accept it once per profile, or open its page in a browser.

#include "Answers.h"
#include "Routes.h"
#include "Secrets.h"

namespace inkleap::cloud {
namespace {

using nlohmann::json;

// Each character is read once and its replacement goes straight to the output, so the ampersand of
// an entity just written is not escaped again: a<b&c becomes a&lt;b&amp;c. Both kinds of quote are
// replaced too, so the result also fits inside an attribute value.
std::string HtmlEscaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

// The code of the path, when it has an invite code's shape; otherwise answers 400.
std::optional<std::string> PathCode(const httplib::Request& req, httplib::Response& res) {
  std::string code = req.matches[1];
  // The shape is checked before a caller passes the code to the store, so a malformed code costs
  // no query.
  if (!IsInviteCode(code)) {
    Fail(res, 400, "that is not an invite code the server issued");
    return std::nullopt;
  }
  return code;
}

// The code of the path and its owner; otherwise answers 400 or 404.
std::optional<std::pair<std::string, Account>> PathInvite(ServerContext& ctx, const httplib::Request& req,
                                                          httplib::Response& res) {
  std::optional<std::string> code = PathCode(req, res);
  // PathCode has already written the 400, so callers of this function only have to return on
  // nullopt.
  if (!code) return std::nullopt;
  std::optional<Account> owner = ctx.store.InviteOwner(*code);
  if (!owner) {
    Fail(res, 404, "no such invite code");
    return std::nullopt;
  }
  return std::make_pair(std::move(*code), std::move(*owner));
}

void CreateInvite(ServerContext& ctx, const httplib::Request& req, httplib::Response& res) {
  const std::optional<Account> account = RequireAccount(ctx, req, res);
  if (!account) return;
  // The store receives the generator itself rather than a finished code, so drawing a code is left
  // to it.
  SendJson(res, 200, json{{"code", ctx.store.InviteCode(account->id, NewInviteCode, ctx.now())}});
}

// Asks for no sign-in: whoever holds the code learns the owner's name, but the owner's id is not
// sent.
void ShowInvite(ServerContext& ctx, const httplib::Request& req, httplib::Response& res) {
  const auto invite = PathInvite(ctx, req, res);
  if (!invite) return;
  SendJson(res, 200, json{{"code", invite->first}, {"name", invite->second.name}});
}

// The account is settled before the code is looked at, so a caller without one gets
// RequireAccount's answer even when the code is malformed.
void AcceptInvite(ServerContext& ctx, const httplib::Request& req, httplib::Response& res) {
  const std::optional<Account> account = RequireAccount(ctx, req, res);
  if (!account) return;
  const std::optional<std::string> code = PathCode(req, res);
  if (!code) return;
  switch (ctx.store.AcceptInvite(*code, account->id, ctx.now())) {
    case AcceptOutcome::Accepted: {
      // Acceptance is already settled here. This second lookup only fetches the name to show, and
      // a missing owner gives an empty inviter, not an error.
      const std::optional<Account> owner = ctx.store.InviteOwner(*code);
      SendJson(res, 200, json{{"inviter", owner ? owner->name : ""}});
      return;
    }
    case AcceptOutcome::AlreadyAccepted: Fail(res, 409, "this profile has already accepted an invite"); return;
    case AcceptOutcome::UnknownCode: Fail(res, 404, "no such invite code"); return;
    case AcceptOutcome::OwnCode: Fail(res, 400, "that is this profile's own invite code"); return;
  }
}

// The owner's name is free text and must pass through HtmlEscaped. The code goes in as it is,
// because PathCode lets through only letters and digits.
void JoinPage(ServerContext& ctx, const httplib::Request& req, httplib::Response& res) {
  const auto invite = PathInvite(ctx, req, res);
  if (!invite) return;
  const auto& [code, owner] = *invite;
  res.status = 200;
  res.set_content("<!doctype html><html><head><meta charset=\"utf-8\"><title>Inkleap</title></head><body>"
                  "<h1>" + HtmlEscaped(owner.name) + " invites you to play Inkleap</h1>"
                  "<p>Draw a line, let it fall, collect the stars.</p>"
                  "<p>Invite code: <b>" + code + "</b></p></body></html>",
                  "text/html; charset=utf-8");
}

}  // namespace

// The patterns take any single path segment, so a malformed code still reaches PathCode and gets
// its 400 instead of an unmatched route. The handlers hold ctx by reference, so it must outlive
// the server's use of them.
void AddInviteRoutes(httplib::Server& server, ServerContext& ctx) {
  server.Post("/invites", [&ctx](const httplib::Request& req, httplib::Response& res) { CreateInvite(ctx, req, res); });
  server.Get(R"(/invites/([^/]+))", [&ctx](const httplib::Request& req, httplib::Response& res) { ShowInvite(ctx, req, res); });
  server.Post(R"(/invites/([^/]+)/accept)",
              [&ctx](const httplib::Request& req, httplib::Response& res) { AcceptInvite(ctx, req, res); });
  server.Get(R"(/join/([^/]+))", [&ctx](const httplib::Request& req, httplib::Response& res) { JoinPage(ctx, req, res); });
}

}  // namespace inkleap::cloud
