// The cloud record: GET and PUT /saves/{id}.json, the owner's token required. The revision travels
// as the ETag ("0" when there is no record); a write names the revision it replaces in If-Match
// and is refused (412) when the stored one is another, so an older device never silently
// overwrites newer progress.

#include <charconv>

#include "Answers.h"
#include "RecordCheck.h"
#include "Routes.h"
#include "Secrets.h"

namespace inkleap::cloud {
namespace {

using nlohmann::json;

constexpr const char* RECORD_PATH = R"(/saves/([^/]+)\.json)";

std::string ETag(int64_t revision) { return "\"" + std::to_string(revision) + "\""; }

// The account, when it owns the record the path names; otherwise answers 401, 400 or 403.
std::optional<Account> RecordOwner(ServerContext& ctx, const httplib::Request& req, httplib::Response& res) {
  std::optional<Account> account = RequireAccount(ctx, req, res);
  if (!account) return std::nullopt;
  const std::string id = req.matches[1];
  if (!IsProfileId(id)) {
    Fail(res, 400, "that is not a profile id the server issued");
    return std::nullopt;
  }
  if (id != account->id) {
    Fail(res, 403, "that record belongs to another profile");
    return std::nullopt;
  }
  return account;
}

// The revision named by If-Match ("N"), or the reason it cannot be read.
std::optional<int64_t> ReplacedRevision(const httplib::Request& req, httplib::Response& res) {
  if (!req.has_header("If-Match")) {
    Fail(res, 428, "a write needs If-Match with the revision it replaces (\"0\" for the first)");
    return std::nullopt;
  }
  const std::string tag = req.get_header_value("If-Match");
  int64_t revision = -1;
  if (tag.size() < 3 || tag.size() > 20 || tag.front() != '"' || tag.back() != '"') {
    Fail(res, 400, "If-Match must be a quoted revision number");
    return std::nullopt;
  }
  const char* first = tag.data() + 1;
  const char* last = tag.data() + tag.size() - 1;
  const auto [end, ec] = std::from_chars(first, last, revision);
  if (ec != std::errc{} || end != last || revision < 0) {
    Fail(res, 400, "If-Match must be a quoted revision number");
    return std::nullopt;
  }
  return revision;
}

void GetRecord(ServerContext& ctx, const httplib::Request& req, httplib::Response& res) {
  const std::optional<Account> owner = RecordOwner(ctx, req, res);
  if (!owner) return;
  const std::optional<StoredRecord> record = ctx.store.GetRecord(owner->id);
  if (!record) {
    res.set_header("ETag", ETag(0));
    Fail(res, 404, "no record saved yet");
    return;
  }
  res.status = 200;
  res.set_header("ETag", ETag(record->revision));
  res.set_content(record->body, "application/json");
}

void PutRecord(ServerContext& ctx, const httplib::Request& req, httplib::Response& res) {
  const std::optional<Account> owner = RecordOwner(ctx, req, res);
  if (!owner) return;
  const std::optional<int64_t> replaces = ReplacedRevision(req, res);
  if (!replaces) return;
  const std::optional<json> record = ReadJsonObject(req, res, ctx.settings.maxRecordBytes);
  if (!record) return;
  if (const std::optional<std::string> why = CheckRecord(*record, owner->id)) {
    Fail(res, 422, *why);
    return;
  }
  const PutOutcome outcome = ctx.store.PutRecord(owner->id, *replaces, record->dump(), ctx.now());
  res.set_header("ETag", ETag(outcome.revision));
  if (!outcome.stored) {
    SendJson(res, 412, json{{"error", "the stored record is revision " + std::to_string(outcome.revision) +
                                          ", not the one this write replaces"},
                            {"revision", outcome.revision}});
    return;
  }
  SendJson(res, 200, json{{"revision", outcome.revision}});
}

}  // namespace

void AddRecordRoutes(httplib::Server& server, ServerContext& ctx) {
  server.Get(RECORD_PATH, [&ctx](const httplib::Request& req, httplib::Response& res) { GetRecord(ctx, req, res); });
  server.Put(RECORD_PATH, [&ctx](const httplib::Request& req, httplib::Response& res) { PutRecord(ctx, req, res); });
}

}  // namespace inkleap::cloud
