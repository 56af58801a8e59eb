/*
 * Installs or removes a per-user systemd timer by writing unit files and running systemctl in the
 * background. SetEnabled replaces the queue with the steps of the change and starts the first.
 * Poll has to be called repeatedly: it reaps the finished child and lets StartNext go on to the
 * following step. At most one child runs at a time, its pid held in running_, and a failed step
 * drops the rest of the queue.
 */
#include "platform/notify/SystemdUserTimer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/Log.h"

extern char** environ;

namespace inkleap {

namespace {

// A queued step: a command to run, or (empty) the removal of the unit files.
using Step = std::vector<std::string>;

Result<void> WriteFileAtomically(const std::filesystem::path& file, const std::string& text) {
  // The temporary file sits beside the target, so the rename stays on one filesystem and replaces
  // the old file in one step.
  const std::filesystem::path temporary = file.string() + ".tmp";
  {
    // The inner scope closes the stream, which flushes the buffered text before the rename.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) return Error{"cannot write " + temporary.string()};
  }
  std::error_code ec;
  std::filesystem::rename(temporary, file, ec);
  if (ec) return Error{"cannot write " + file.string() + ": " + ec.message()};
  return {};
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::string SystemdQuote(std::string_view word) {
  // For example, the word 50% "x" comes out as "50%% \"x\"", outer quotes included.
  std::string quoted = "\"";
  for (const char c : word) {
    switch (c) {
      case '\\': quoted += "\\\\"; break;
      case '"': quoted += "\\\""; break;
      case '%': quoted += "%%"; break;   // systemd's specifiers
      case '$': quoted += "$$"; break;   // systemd's environment variables
      default: quoted += c;
    }
  }
  return quoted + "\"";
}

Result<SystemdUnits> MakeNotifyUnits(const std::filesystem::path& templates, const std::filesystem::path& executable,
                                     const std::optional<std::filesystem::path>& dataDir) {
  std::string command = SystemdQuote(executable.string()) + " --notify-due";
  if (dataDir) command += " --data-dir " + SystemdQuote(dataDir->string());
  // A line break would end the command's line in the unit, and the rest would be read as a line of
  // its own.
  if (command.find_first_of("\n\r") != std::string::npos) {
    return Error{"a path with a line break cannot go into a systemd unit"};
  }
  SystemdUnits units;
  std::optional<std::string> service = ReadFile(templates / "inkleap-notify.service.in");
  std::optional<std::string> timer = ReadFile(templates / "inkleap-notify.timer");
  if (!service || !timer) return Error{"the unit templates are missing from " + templates.string()};
  constexpr std::string_view SLOT = "@EXEC_START@";
  const size_t slot = service->find(SLOT);
  if (slot == std::string::npos) return Error{"the service template has no " + std::string(SLOT)};
  units.service = service->replace(slot, SLOT.size(), command);
  units.timer = std::move(*timer);
  return units;
}

std::filesystem::path UserUnitDirectory() {
  // An empty or relative value fails the test on the first character and falls through to HOME, as
  // when the variable is unset.
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/') {
    return std::filesystem::path(config) / "systemd" / "user";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : "/") / ".config" / "systemd" / "user";
}

SystemdUserTimer::SystemdUserTimer(std::filesystem::path templates, std::filesystem::path executable,
                                   std::optional<std::filesystem::path> dataDir, std::filesystem::path unitDirectory)
    : templates_(std::move(templates)),
      executable_(std::move(executable)),
      dataDir_(std::move(dataDir)),
      unitDirectory_(std::move(unitDirectory)) {}

SystemdUserTimer::~SystemdUserTimer() {
  // A command still running finishes on its own; the game does not wait for it at exit.
}

void SystemdUserTimer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Drops only steps not yet started; a command already running continues, and the new steps wait
  // until Poll has reaped it.
  queue_.clear();
  if (enabled) {
    Result<SystemdUnits> units = MakeNotifyUnits(templates_, executable_, dataDir_);
    if (!units) {
      Fail(units.ErrorMessage());
      return;
    }
    std::error_code ec;
    // The error is not looked at here: without the directory, the first write below fails and
    // reports it.
    std::filesystem::create_directories(unitDirectory_, ec);
    for (const auto& [name, text] : {std::pair{SERVICE_NAME, units->service}, std::pair{TIMER_NAME, units->timer}}) {
      if (Result<void> written = WriteFileAtomically(unitDirectory_ / name, text); !written) {
        Fail(written.ErrorMessage());
        return;
      }
    }
    // The reload comes first so that systemd knows the new files when the timer is enabled.
    queue_.push_back({"systemctl", "--user", "daemon-reload"});
    queue_.push_back({"systemctl", "--user", "enable", "--now", TIMER_NAME});
  } else {
    // Disabling comes before the removal, while the unit file is still there for systemctl to
    // find.
    queue_.push_back({"systemctl", "--user", "disable", "--now", TIMER_NAME});
    queue_.push_back({});  // then the files go
    queue_.push_back({"systemctl", "--user", "daemon-reload"});
  }
  StartNext();
}

void SystemdUserTimer::Fail(const std::string& why) {
  DebugLog("reminders while closed: " + why);
  // enabled_ keeps the requested value even though the change was dropped.
  queue_.clear();
}

void SystemdUserTimer::StartNext() {
  // A removal step starts no process, so the loop goes straight on; a spawned command sets
  // running_ and ends it.
  while (running_ == 0 && !queue_.empty()) {
    // A copy, because the erase destroys the queued step and argv points into these strings until
    // the spawn.
    const Step step = queue_.front();
    queue_.erase(queue_.begin());
    if (step.empty()) {
      std::error_code ec;
      std::filesystem::remove(unitDirectory_ / SERVICE_NAME, ec);
      std::filesystem::remove(unitDirectory_ / TIMER_NAME, ec);
      continue;
    }
    std::vector<char*> argv;
    for (const std::string& word : step) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (spawned != 0) {
      Fail("cannot run " + step.front() + ": " + std::generic_category().message(spawned));
      return;
    }
    running_ = pid;
  }
}

void SystemdUserTimer::Poll() {
  if (running_ == 0) return;
  int status = 0;
  const pid_t done = waitpid(running_, &status, WNOHANG);
  if (done == 0) return;  // still running
  // Cleared before StartNext, which launches nothing while a pid is set.
  running_ = 0;
  // A child killed by a signal has no exit status and counts as failed too.
  if (done < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    Fail("systemctl --user failed (is there a user session of systemd?)");
    return;
  }
  StartNext();
}

}  // namespace inkleap
