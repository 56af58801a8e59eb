#include "platform/services/AnalyticsFile.h"

#include <cassert>

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace inkleap {

FileAnalytics::FileAnalytics(std::filesystem::path file, const IClock& clock)
    : file_(std::move(file)), clock_(clock) {}

FileAnalytics::~FileAnalytics() {
  if (fd_ >= 0) ::close(fd_);
}

void AnalyticsUser::SetProperty(std::string name, std::string value) {
  for (auto& [key, old] : properties) {
    if (key == name) {
      old = std::move(value);
      return;
    }
  }
  properties.emplace_back(std::move(name), std::move(value));
}

std::string FileAnalytics::FormatLine(const DateTime& utc, std::string_view name, const AnalyticsParams& params,
                                      const AnalyticsUser& user) {
  assert(utc.kind == DateTimeKind::Utc && "analytics events are stamped in UTC");
  // Ordered, so the line reads time, event, params, and the parameters keep their given order.
  nlohmann::ordered_json line;
  line["time"] = utc.ToIsoText();
  line["event"] = name;
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const AnalyticsParam& param : params) {
    std::visit([&](const auto& value) { object[param.key] = value; }, param.value);
  }
  line["params"] = std::move(object);
  if (!user.id.empty()) line["user"] = user.id;
  if (!user.properties.empty()) {
    nlohmann::ordered_json properties = nlohmann::ordered_json::object();
    for (const auto& [key, value] : user.properties) properties[key] = value;
    line["userProperties"] = std::move(properties);
  }
  // Invalid UTF-8 in a name is replaced rather than thrown: logging must not fail on content.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool FileAnalytics::Open() {
  if (fd_ >= 0) return true;
  fd_ = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  return fd_ >= 0;
}

void FileAnalytics::ReportFailure() {
  if (failureReported_) return;
  failureReported_ = true;
  DebugLog(WRITE_FAILED_LINE);
}

void FileAnalytics::LogEvent(std::string name, AnalyticsParams params) {
  if (!collecting_) return;
  if (!Open()) {
    ReportFailure();
    return;
  }
  const std::string line = FormatLine(clock_.UtcNow(), name, params, user_) + "\n";
  // O_APPEND makes the one write land whole at the end; a short write is a failure (disk full),
  // not something to finish later inside a frame.
  const ssize_t written = ::write(fd_, line.data(), line.size());
  if (written != static_cast<ssize_t>(line.size())) ReportFailure();
}

}  // namespace inkleap
