#pragma once
// The shapes every route answers in: JSON bodies, and a refusal as a 4xx with {"error": REASON},
// one line saying what was wrong. Reading a request never changes anything; a handler refuses
// before it writes.

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "ServerContext.h"

namespace inkleap::cloud {

void SendJson(httplib::Response& res, int status, const nlohmann::json& body);
// A refusal: `status` with {"error": reason}.
void Fail(httplib::Response& res, int status, std::string_view reason);

// The request's body as a JSON object of at most `maxBytes`; otherwise answers 413, 415 or 400
// and gives nullopt.
std::optional<nlohmann::json> ReadJsonObject(const httplib::Request& req, httplib::Response& res, size_t maxBytes);

// The raw token of "Authorization: Bearer TOKEN", when it has the shape of one the server issues.
std::optional<std::string> BearerToken(const httplib::Request& req);
// The signed-in account of the request; otherwise answers 401 and gives nullopt.
std::optional<Account> RequireAccount(ServerContext& ctx, const httplib::Request& req, httplib::Response& res);

// The client's address: the connection's, or the last X-Forwarded-For hop when the connection
// comes from the trusted proxy.
std::string ClientAddress(const ServerContext& ctx, const httplib::Request& req);

}  // namespace inkleap::cloud
