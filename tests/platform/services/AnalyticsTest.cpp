/*
 * Logs analytics events and checks the JSON lines that FileAnalytics writes and the events that
 * RecordingAnalytics keeps in memory. A RecordingAnalytics can pass its events on to another sink,
 * so the tests chain one in front of a file or of a second recorder and compare both ends. The
 * file tests share a fixture with a fresh directory and a scripted clock, which makes the time
 * stamps exact.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/services/AnalyticsFile.h"
#include "platform/services/AnalyticsRecording.h"
#include "platform/services/ScriptedClock.h"

namespace inkleap {
namespace {

// Collects debug-log lines while alive.
struct CapturedLog {
  std::vector<std::string> lines;
  LogSink previous;
  // `lines` is declared before `previous`, so it already exists when the new sink is installed
  // here. The sink holds `this`, so the object must not be moved while it is installed.
  CapturedLog() : previous(SetLogSink([this](std::string_view line) { lines.emplace_back(line); })) {}
  ~CapturedLog() { SetLogSink(std::move(previous)); }
};

// A file that cannot be opened gives an empty list, the same as an empty file.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class FileAnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's directory.
    // Anything left under the same name is removed first, so each test starts empty.
    dir = std::filesystem::temp_directory_path() / ("inkleap-analytics-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::filesystem::path dir;
  // 21:30 local, one hour ahead of UTC.
  ScriptedClock clock{DateTime::Local(2026, 12, 23, 21, 30, 0), 3600};
};

TEST_F(FileAnalyticsTest, AppendsOneParseableLinePerEventStampedInUtc) {
  const std::filesystem::path file = dir / ANALYTICS_FILE_NAME;
  {
    FileAnalytics sink(file, clock);
    sink.LogEvent("LEVEL_NORMAL_005");
    // The first stamp is 21:30:00 local minus 3600 seconds, 20:30:00Z, written without a fraction.
    // After 1.25 seconds the second one reads 20:30:01.250Z.
    clock.AdvanceSeconds(1.25);
    sink.LogEvent("SHOP", {{"item", std::string("pen \"3\"")}, {"coins", 120}, {"share", 0.75}});
  }
  // A later run appends to what the earlier one left.
  FileAnalytics(file, clock).LogEvent("HINT");

  const std::vector<std::string> lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], R"({"time":"2026-12-23T20:30:00Z","event":"LEVEL_NORMAL_005","params":{}})");
  // The ordered type keeps the keys as they stand in the file. The plain json type would sort
  // them, and the check on the dumped params would see "coins" before "item".
  const nlohmann::ordered_json second = nlohmann::ordered_json::parse(lines[1]);
  EXPECT_EQ(second["time"], "2026-12-23T20:30:01.250Z");
  EXPECT_EQ(second["event"], "SHOP");
  EXPECT_EQ(second["params"].dump(), R"({"item":"pen \"3\"","coins":120,"share":0.75})");
  EXPECT_EQ(nlohmann::json::parse(lines[2])["event"], "HINT");
}

TEST_F(FileAnalyticsTest, NamesThatAreNotUtf8StillMakeAParseableLine) {
  // The byte 0xff never occurs in valid UTF-8, and the JSON library's dump throws on such text by
  // default, so the name needs handling before or during the dump.
  const std::string line = FileAnalytics::FormatLine(DateTime::Utc(2026, 1, 2), "BAD_\xff", {});
  EXPECT_TRUE(nlohmann::json::accept(line)) << line;
}

TEST_F(FileAnalyticsTest, AFileThatCannotBeWrittenDropsEventsAndSaysSoOnce) {
  std::filesystem::create_directories(dir / "a-directory");
  // Two ways to fail on opening: a parent folder that does not exist, and a path that is itself a
  // directory.
  std::vector<std::filesystem::path> targets = {dir / "missing" / ANALYTICS_FILE_NAME, dir / "a-directory"};
  if (std::filesystem::exists("/dev/full")) targets.push_back("/dev/full");  // opens, then every write fails
  for (const std::filesystem::path& target : targets) {
    SCOPED_TRACE(target.string());
    CapturedLog log;
    FileAnalytics sink(target, clock);
    for (int i = 0; i < 3; ++i) EXPECT_NO_THROW(sink.LogEvent("HINT", {{"n", i}}));
    // Three events are lost but one line is logged. Each target gets a new sink and a new capture,
    // so the count starts afresh.
    EXPECT_EQ(log.lines, std::vector<std::string>{std::string(FileAnalytics::WRITE_FAILED_LINE)});
  }
  // The sink must not create the missing parent folder on its own.
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

TEST_F(FileAnalyticsTest, EventsCarryTheUserOnceSetAndNoneAreWrittenWhileCollectionIsOff) {
  const std::filesystem::path file = dir / ANALYTICS_FILE_NAME;
  FileAnalytics written(file, clock);
  RecordingAnalytics front(&written);
  front.LogEvent("BEFORE");
  front.SetCollectionEnabled(false);
  front.LogEvent("DROPPED");
  front.SetCollectionEnabled(true);
  front.SetUserProperty("sign_up_method", "Google");
  front.SetUserId("nrxy_qqdb_184");
  front.LogEvent("AFTER");
  // The event logged while collection was off is missing from the recorder as well as from the
  // file.
  EXPECT_EQ(front.Names(), (std::vector<std::string>{"BEFORE", "AFTER"}));
  // `written` is still open here, so each line has to reach the file when its event is logged, not
  // when the sink is destroyed.
  const std::vector<std::string> lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 2u);
  // The user id was set after this event, and the line already written is not changed by it.
  EXPECT_EQ(nlohmann::json::parse(lines[0]).count("user"), 0u);
  const nlohmann::json after = nlohmann::json::parse(lines[1]);
  EXPECT_EQ(after["user"], "nrxy_qqdb_184");
  EXPECT_EQ(after["userProperties"]["sign_up_method"], "Google");
}

TEST(RecordingAnalytics, KeepsEventsInOrderAndPassesThemOn) {
  RecordingAnalytics next;
  RecordingAnalytics recording(&next);
  recording.LogEvent("A", {{"k", 1}});
  recording.LogEvent("B");
  const std::vector<AnalyticsEvent> expected = {{"A", {{"k", 1}}}, {"B", {}}};
  EXPECT_EQ(recording.Events(), expected);
  EXPECT_EQ(recording.Names(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(next.Events(), expected);
  // Clearing the front recorder leaves the one behind it untouched, as each keeps its own events.
  recording.Clear();
  EXPECT_TRUE(recording.Events().empty());
  EXPECT_EQ(next.Events().size(), 2u);
}

}  // namespace
}  // namespace inkleap
