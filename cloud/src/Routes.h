#pragma once
// The server's routes, one group per file (docs/cloud.md lists them).

#include <httplib.h>

#include "ServerContext.h"

namespace inkleap::cloud {

// POST /accounts, POST /sessions, DELETE /sessions/current, GET /me.
void AddAccountRoutes(httplib::Server& server, ServerContext& ctx);
// GET and PUT /saves/{id}.json.
void AddRecordRoutes(httplib::Server& server, ServerContext& ctx);
// POST /invites, GET /invites/{code}, POST /invites/{code}/accept, GET /join/{code}.
void AddInviteRoutes(httplib::Server& server, ServerContext& ctx);
// POST /hardest/{level}/played and /passed, GET /hardest.
void AddHardestRoutes(httplib::Server& server, ServerContext& ctx);

}  // namespace inkleap::cloud
