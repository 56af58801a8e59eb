// Accounts and sessions: create, sign in (limited per name and per address), sign out, /me.

#include <algorithm>
#include <cctype>

#include "Answers.h"
#include "Routes.h"
#include "Secrets.h"

namespace inkleap::cloud {
namespace {

using nlohmann::json;

// The refusal texts in ReadCredentials spell these four limits out as numbers, so a change here
// needs the same change there.
constexpr size_t SHORTEST_NAME = 3;
constexpr size_t LONGEST_NAME = 24;
constexpr size_t SHORTEST_PASSWORD = 8;
constexpr size_t LONGEST_PASSWORD = 128;

// ReadCredentials fills this only after its checks pass. CreateAccount and SignIn both go by
// nameKey, for the unique name, the login lookup and the failure count, while name keeps its case
// for display.
struct Credentials {
  std::string name;
  std::string nameKey;  // the name in lower case: names differ by more than case
  std::string password;
};

// The cast matters: std::isalnum is undefined for a negative value, which a plain char can hold
// for bytes above 127.
bool NameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '_' || c == '-' || c == '.';
}

// The name and password of a request body, or the reason they cannot be used.
std::optional<Credentials> ReadCredentials(const json& body, httplib::Response& res) {
  const auto name = body.find("name");
  const auto password = body.find("password");
  if (name == body.end() || !name->is_string()) {
    Fail(res, 400, "\"name\" must be a string");
    return std::nullopt;
  }
  if (password == body.end() || !password->is_string()) {
    Fail(res, 400, "\"password\" must be a string");
    return std::nullopt;
  }
  Credentials c{name->get<std::string>(), "", password->get<std::string>()};
  // The length test comes first, so front() and back() are never reached with an empty name.
  if (c.name.size() < SHORTEST_NAME || c.name.size() > LONGEST_NAME || !std::all_of(c.name.begin(), c.name.end(), NameCharacter) ||
      c.name.front() == ' ' || c.name.back() == ' ') {
    Fail(res, 400, "a name has 3 to 24 letters, digits, spaces, '_', '-' or '.', and no space at either end");
    return std::nullopt;
  }
  if (c.password.size() < SHORTEST_PASSWORD || c.password.size() > LONGEST_PASSWORD) {
    Fail(res, 400, "a password has 8 to 128 characters");
    return std::nullopt;
  }
  // The key is folded after validation: "Ada-9" and "ADA-9" both give "ada-9", so the second of
  // them cannot be registered beside the first.
  c.nameKey = c.name;
  for (char& ch : c.nameKey) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return c;
}

// Opens a session for `account` and answers with it.
void StartSession(ServerContext& ctx, const Account& account, int status, httplib::Response& res) {
  const std::string token = NewSessionToken();
  const int64_t now = ctx.now();
  const int64_t expiresAt = now + ctx.settings.sessionSeconds;
  // The store gets only the token's hash, and the raw token leaves in this one answer, so a client
  // that loses it must sign in again. Storing comes before answering, so a token is not handed out
  // when the write throws.
  ctx.store.AddSession(TokenHash(token), account.id, expiresAt, now);
  SendJson(res, status, json{{"id", account.id}, {"name", account.name}, {"token", token}, {"expiresAt", expiresAt}});
}

// Each helper that gives nullopt has already written its refusal to res, so the handler just
// returns. Only a failed hash or a taken name is answered here.
void CreateAccount(ServerContext& ctx, const httplib::Request& req, httplib::Response& res) {
  const std::optional<json> body = ReadJsonObject(req, res, ctx.settings.maxSmallBodyBytes);
  if (!body) return;
  const std::optional<Credentials> c = ReadCredentials(*body, res);
  if (!c) return;
  const std::optional<std::string> hash = HashPassword(c->password, ctx.settings.passwordCost);
  if (!hash) {
    Fail(res, 503, "the server is out of memory for password hashing; try again");
    return;
  }
  // No lookup precedes this: the insert itself decides whether the name is free, so two requests
  // for one name at the same time cannot both get it.
  const std::optional<Account> account = ctx.store.CreateAccount({NewProfileId(), c->name}, c->nameKey, *hash, ctx.now());
  if (!account) {
    Fail(res, 409, "that name is taken");
    return;
  }
  StartSession(ctx, *account, 201, res);
}

// Failures are counted under two subjects, the folded name and the client's address, and either
// one at its limit refuses the attempt. The wait is checked before the password is hashed, so a
// refused attempt costs no hashing and adds no failure.
void SignIn(ServerContext& ctx, const httplib::Request& req, httplib::Response& res) {
  const std::optional<json> body = ReadJsonObject(req, res, ctx.settings.maxSmallBodyBytes);
  if (!body) return;
  const std::optional<Credentials> c = ReadCredentials(*body, res);
  if (!c) return;
  const ServerSettings& s = ctx.settings;
  const std::string byName = "name:" + c->nameKey;
  const std::string byAddress = "address:" + ClientAddress(ctx, req);
  const int64_t now = ctx.now();
  const int64_t wait = std::max(ctx.store.SignInWait(byName, now, s.signInWindowSeconds, s.signInFailuresPerName),
                                ctx.store.SignInWait(byAddress, now, s.signInWindowSeconds, s.signInFailuresPerAddress));
  if (wait > 0) {
    res.set_header("Retry-After", std::to_string(wait));
    // Rounds up to whole minutes: a wait of 60 s reads 1 and 61 s reads 2. Retry-After carries the
    // exact seconds.
    Fail(res, 429, "too many failed sign-ins; try again in " + std::to_string((wait + 59) / 60) + " minutes");
    return;
  }
  const std::optional<AccountLogin> login = ctx.store.FindLogin(c->nameKey);
  // An unknown name is verified against a decoy hash, so it costs a password check too.
  // VerifyPassword must stay on the left of &&, or unknown names would skip it and answer faster;
  // the login on the right refuses them even if the decoy matched.
  const bool matches = VerifyPassword(login ? login->passwordHash : DecoyHash(s.passwordCost), c->password) && login;
  if (!matches) {
    ctx.store.AddSignInFailure(byName, now, s.signInWindowSeconds);
    ctx.store.AddSignInFailure(byAddress, now, s.signInWindowSeconds);
    Fail(res, 401, "wrong name or password");
    return;
  }
  // Only the name's count is cleared. The address keeps its failures until its window ends, so one
  // successful sign-in does not reset the limit for other names tried from there.
  ctx.store.ClearSignInFailures(byName);
  StartSession(ctx, login->account, 200, res);
}

void SignOut(ServerContext& ctx, const httplib::Request& req, httplib::Response& res) {
  if (!RequireAccount(ctx, req, res)) return;
  // RequireAccount has already read a token from this same request, so BearerToken holds a value
  // here. Only this session ends; the account's others stay.
  ctx.store.DeleteSession(TokenHash(*BearerToken(req)));
  res.status = 204;
}

void Me(ServerContext& ctx, const httplib::Request& req, httplib::Response& res) {
  const std::optional<Account> account = RequireAccount(ctx, req, res);
  if (!account) return;
  SendJson(res, 200, json{{"id", account->id}, {"name", account->name}});
}

}  // namespace

// The handlers hold ctx by reference, so it must outlive the server's use of these routes.
void AddAccountRoutes(httplib::Server& server, ServerContext& ctx) {
  server.Post("/accounts", [&ctx](const httplib::Request& req, httplib::Response& res) { CreateAccount(ctx, req, res); });
  server.Post("/sessions", [&ctx](const httplib::Request& req, httplib::Response& res) { SignIn(ctx, req, res); });
  server.Delete("/sessions/current", [&ctx](const httplib::Request& req, httplib::Response& res) { SignOut(ctx, req, res); });
  server.Get("/me", [&ctx](const httplib::Request& req, httplib::Response& res) { Me(ctx, req, res); });
}

}  // namespace inkleap::cloud
