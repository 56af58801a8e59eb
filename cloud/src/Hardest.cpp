// The hardest levels' players-passed figures: a signed-in game marks a level played and passed,
// each once per profile; anyone may read the totals as the game's "passed/played" texts.

#include <charconv>

#include "Answers.h"
#include "Routes.h"

namespace inkleap::cloud {
namespace {

using nlohmann::json;

void Mark(ServerContext& ctx, const httplib::Request& req, httplib::Response& res) {
  const std::optional<Account> account = RequireAccount(ctx, req, res);
  if (!account) return;
  const std::string levelText = req.matches[1];
  int level = 0;
  const auto [end, ec] = std::from_chars(levelText.data(), levelText.data() + levelText.size(), level);
  if (ec != std::errc{} || end != levelText.data() + levelText.size() || level < 1 || level > ctx.settings.hardestLevels) {
    Fail(res, 404, "there is no such hardest level");
    return;
  }
  ctx.store.MarkHardest(account->id, level, req.matches[2] == "passed");
  res.status = 204;
}

void Figures(ServerContext& ctx, const httplib::Request& req, httplib::Response& res) {
  std::optional<std::string> caller;
  if (req.has_header("Authorization")) {
    const std::optional<Account> account = RequireAccount(ctx, req, res);
    if (!account) return;
    // The game adds one for its own player's pass, so that pass is left out here.
    caller = account->id;
  }
  json texts = json::array();
  for (const HardestFigure& figure : ctx.store.HardestFigures(ctx.settings.hardestLevels, caller)) {
    texts.push_back(std::to_string(figure.passed) + "/" + std::to_string(figure.played));
  }
  SendJson(res, 200, texts);
}

}  // namespace

void AddHardestRoutes(httplib::Server& server, ServerContext& ctx) {
  server.Post(R"(/hardest/([0-9]{1,4})/(played|passed))",
              [&ctx](const httplib::Request& req, httplib::Response& res) { Mark(ctx, req, res); });
  server.Get("/hardest", [&ctx](const httplib::Request& req, httplib::Response& res) { Figures(ctx, req, res); });
}

}  // namespace inkleap::cloud
