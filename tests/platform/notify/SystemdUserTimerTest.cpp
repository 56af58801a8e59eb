/*
 * Checks the systemd user timer that starts the game with `--notify-due`. The first tests look at
 * the text of the units: how paths are quoted and which lines the filled templates contain. The
 * later ones run SystemdUserTimer against a fake `systemctl` on PATH and compare the logged
 * command lines, in order, with the unit files on disk. SetEnabled only begins a change; Poll has
 * to be called until Busy is false before the results are read.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/core/AssetDirectory.h"
#include "platform/notify/SystemdUserTimer.h"
#include "support/TestSupport.h"

namespace inkleap {
namespace {

TEST(SystemdUnits, QuoteEveryPathSoSystemdReadsItAsOneWord) {
  // Inside the quotes `%` and `$` are doubled, because systemd expands both, while a quote or
  // backslash gets a backslash in front. So `100%` becomes `100%%` and `$HOME` becomes `$$HOME`.
  const struct {
    std::string_view word;
    std::string quoted;
  } cases[] = {
      {"/usr/bin/inkleap", "\"/usr/bin/inkleap\""},
      {"/home/a b/inkleap", "\"/home/a b/inkleap\""},
      {"/tmp/100%/x", "\"/tmp/100%%/x\""},
      {"/tmp/$HOME/\"q\"\\", "\"/tmp/$$HOME/\\\"q\\\"\\\\\""},
  };
  for (const auto& c : cases) EXPECT_EQ(SystemdQuote(c.word), c.quoted) << c.word;
}

const std::filesystem::path TEMPLATES = AssetPath("systemd");

TEST(SystemdUnits, RunTheGameOnItsDataDirectoryAndRefuseALineBreak) {
  Result<SystemdUnits> units =
      MakeNotifyUnits(TEMPLATES, "/opt/ink leap/bin/inkleap", std::filesystem::path("/data/dir"));
  ASSERT_TRUE(units);
  EXPECT_NE(units->service.find("ExecStart=\"/opt/ink leap/bin/inkleap\" --notify-due --data-dir \"/data/dir\"\n"),
            std::string::npos);
  EXPECT_NE(units->service.find("Type=oneshot"), std::string::npos);
  // Fires every quarter of an hour, at minutes 0, 15, 30 and 45.
  EXPECT_NE(units->timer.find("OnCalendar=*:0/15"), std::string::npos);
  EXPECT_NE(units->timer.find("WantedBy=timers.target"), std::string::npos);
  Result<SystemdUnits> plain = MakeNotifyUnits(TEMPLATES, "/usr/bin/inkleap", std::nullopt);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->service.find("--data-dir"), std::string::npos);
  // Unit files are read line by line, so a line break in the path would turn its remainder into a
  // separate setting.
  EXPECT_FALSE(MakeNotifyUnits(TEMPLATES, "/tmp/bad\nExecStartPre=/bin/rm", std::nullopt));
  EXPECT_FALSE(MakeNotifyUnits("/nowhere", "/usr/bin/inkleap", std::nullopt));
}

// A file that does not exist reads as an empty string, so Calls() is empty until a command has
// run.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A stand-in `systemctl` first on PATH that appends its arguments to a log.
class FakeSystemctl {
 public:
  explicit FakeSystemctl(const test::ScratchDirectory& dir, int exitCode = 0) : log_(dir / "calls.log") {
    const std::filesystem::path bin = dir / "bin";
    std::filesystem::create_directories(bin);
    std::ofstream script(bin / "systemctl");
    script << "#!/bin/sh\necho \"$*\" >> '" << log_.string() << "'\nexit " << exitCode << "\n";
    // Closed before use: this flushes the text, and Linux refuses to execute a file that is still
    // open for writing.
    script.close();
    std::filesystem::permissions(bin / "systemctl", std::filesystem::perms::owner_all);
    if (const char* path = std::getenv("PATH")) previous_ = path;
    // PATH belongs to the whole process, so the fake must exist before the timer runs a command;
    // the destructor puts the old value back.
    setenv("PATH", (bin.string() + ":" + previous_).c_str(), 1);
  }
  ~FakeSystemctl() { setenv("PATH", previous_.c_str(), 1); }
  std::string Calls() const { return ReadFile(log_); }

 private:
  std::filesystem::path log_;
  std::string previous_;
};

void RunUntilIdle(SystemdUserTimer& timer) {
  // Gives up after 500 rounds of 5 ms, about 2.5 seconds, so a command that hangs fails the checks
  // that follow instead of blocking the run.
  for (int i = 0; i < 500 && timer.Busy(); ++i) {
    timer.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

TEST(SystemdUserTimer, WritesTheUnitsEnablesThenDisablesAndRemovesThem) {
  test::ScratchDirectory dir;
  FakeSystemctl systemctl(dir);
  const std::filesystem::path units = dir / "units";
  SystemdUserTimer timer(TEMPLATES, "/usr/bin/inkleap", std::nullopt, units);

  timer.SetEnabled(true);
  EXPECT_TRUE(timer.Enabled());
  RunUntilIdle(timer);
  // The reload comes first so that systemd knows the new files before it is asked to enable one.
  EXPECT_EQ(systemctl.Calls(), "--user daemon-reload\n--user enable --now inkleap-notify.timer\n");
  EXPECT_NE(ReadFile(units / SystemdUserTimer::SERVICE_NAME).find("--notify-due"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(units / SystemdUserTimer::TIMER_NAME));

  timer.SetEnabled(false);
  RunUntilIdle(timer);
  // The log is only ever appended to, so the first two lines are those of the enable above.
  // Disabling reverses the order, with the reload last.
  EXPECT_EQ(systemctl.Calls(),
            "--user daemon-reload\n--user enable --now inkleap-notify.timer\n"
            "--user disable --now inkleap-notify.timer\n--user daemon-reload\n");
  EXPECT_FALSE(std::filesystem::exists(units / SystemdUserTimer::SERVICE_NAME));
  EXPECT_FALSE(std::filesystem::exists(units / SystemdUserTimer::TIMER_NAME));
}

TEST(SystemdUserTimer, AFailingCommandStopsTheChangeWithOneLine) {
  test::ScratchDirectory dir;
  FakeSystemctl systemctl(dir, 1);
  SystemdUserTimer timer(TEMPLATES, "/usr/bin/inkleap", std::nullopt, dir / "units");
  test::LogCapture log;
  timer.SetEnabled(true);
  RunUntilIdle(timer);
  // The fake exits with 1, so the reload fails and `enable` is never tried.
  EXPECT_EQ(systemctl.Calls(), "--user daemon-reload\n");
  EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
}  // namespace inkleap
