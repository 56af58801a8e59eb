#pragma once
// The desktop analytics sink: one JSON line per event appended to a file in the data directory,
//   {"time":"2026-12-23T20:00:00Z","event":"HINT","params":{}}
// stamped with the clock's UTC time, followed by "user" and "userProperties" once they are set. Each event is a single append write of its whole line, so
// a frame pays one small write into the page cache, lines never interleave, and every event
// before a crash is in the file. A file that cannot be opened or written drops events and says
// so once in the debug log; the file is tried again at the next event.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/services/Analytics.h"
#include "platform/services/Clock.h"
#include "platform/services/DateTime.h"

namespace inkleap {

// File name of the analytics log inside the data directory.
inline constexpr std::string_view ANALYTICS_FILE_NAME = "analytics.jsonl";

class FileAnalytics final : public IAnalytics {
 public:
  // The debug-log line written the first time an event cannot be written.
  static constexpr std::string_view WRITE_FAILED_LINE = "analytics: cannot write analytics.jsonl, events dropped";

  // Appends to `file` (created, with its content kept, at the first event); `clock` stamps the
  // events and outlives the sink.
  FileAnalytics(std::filesystem::path file, const IClock& clock);
  ~FileAnalytics() override;
  FileAnalytics(const FileAnalytics&) = delete;
  FileAnalytics& operator=(const FileAnalytics&) = delete;

  void LogEvent(std::string name, AnalyticsParams params = {}) override;
  void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
  void SetUserId(std::string id) override { user_.id = std::move(id); }
  void SetUserProperty(std::string name, std::string value) override {
    user_.SetProperty(std::move(name), std::move(value));
  }

  // Where the events go.
  const std::filesystem::path& File() const { return file_; }

  // The JSON line of one event, without the newline; `utc` is written as ISO-8601 with "Z".
  static std::string FormatLine(const DateTime& utc, std::string_view name, const AnalyticsParams& params,
                                const AnalyticsUser& user = {});

 private:
  bool Open();
  void ReportFailure();

  std::filesystem::path file_;
  const IClock& clock_;
  int fd_ = -1;
  bool failureReported_ = false;
  bool collecting_ = true;
  AnalyticsUser user_;
};

}  // namespace inkleap
