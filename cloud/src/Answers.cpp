/*
 * Turns requests into checked values and results into JSON answers for the route handlers. The
 * reading helpers that take a response write the refusal themselves before giving nullopt, so a
 * caller must return at once and not answer again. RequireAccount builds on BearerToken and looks
 * the session up by the token's hash.
 */
#include "Answers.h"

#include "Secrets.h"

namespace inkleap::cloud {

using nlohmann::json;

// dump() throws on a string that is not valid UTF-8, so text placed in the body must be UTF-8.
void SendJson(httplib::Response& res, int status, const json& body) {
  res.status = status;
  res.set_content(body.dump(), "application/json");
}

void Fail(httplib::Response& res, int status, std::string_view reason) {
  SendJson(res, status, json{{"error", reason}});
}

std::optional<json> ReadJsonObject(const httplib::Request& req, httplib::Response& res, size_t maxBytes) {
  if (req.body.size() > maxBytes) {
    Fail(res, 413, "the body is larger than " + std::to_string(maxBytes) + " bytes");
    return std::nullopt;
  }
  const std::string type = req.get_header_value("Content-Type");
  // Only the start is compared, so "application/json; charset=utf-8" passes too.
  if (type.rfind("application/json", 0) != 0) {
    Fail(res, 415, "the body must be application/json");
    return std::nullopt;
  }
  // The false turns exceptions off: bad input comes back as a discarded value, which the next test
  // catches.
  json body = json::parse(req.body, nullptr, false);
  if (body.is_discarded()) {
    Fail(res, 400, "the body is not valid JSON");
    return std::nullopt;
  }
  if (!body.is_object()) {
    Fail(res, 400, "the body must be a JSON object");
    return std::nullopt;
  }
  return body;
}

std::optional<std::string> BearerToken(const httplib::Request& req) {
  const std::string header = req.get_header_value("Authorization");
  constexpr std::string_view prefix = "Bearer ";
  // The size test refuses a header with nothing after the prefix. The comparison is
  // case-sensitive, so "bearer" does not match.
  if (header.size() <= prefix.size() || header.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  std::string token = header.substr(prefix.size());
  if (!IsSessionToken(token)) return std::nullopt;
  return token;
}

std::optional<Account> RequireAccount(ServerContext& ctx, const httplib::Request& req, httplib::Response& res) {
  if (!req.has_header("Authorization")) {
    Fail(res, 401, "sign in first: no Authorization header");
    return std::nullopt;
  }
  const std::optional<std::string> token = BearerToken(req);
  if (!token) {
    Fail(res, 401, "the Authorization header holds no session token");
    return std::nullopt;
  }
  std::optional<Account> account = ctx.store.FindSession(TokenHash(*token), ctx.now());
  if (!account) {
    Fail(res, 401, "the session is unknown or has expired; sign in again");
    return std::nullopt;
  }
  return account;
}

std::string ClientAddress(const ServerContext& ctx, const httplib::Request& req) {
  if (!ctx.settings.trustedProxy.empty() && req.remote_addr == ctx.settings.trustedProxy) {
    const std::string forwarded = req.get_header_value("X-Forwarded-For");
    // With "a, b" the text after the last comma is " b", and trimming gives "b". A missing header
    // or a blank last hop falls through to the connection's own address.
    const size_t comma = forwarded.rfind(',');
    std::string last = comma == std::string::npos ? forwarded : forwarded.substr(comma + 1);
    const size_t start = last.find_first_not_of(' ');
    if (start != std::string::npos) return last.substr(start);
  }
  return req.remote_addr;
}

}  // namespace inkleap::cloud
