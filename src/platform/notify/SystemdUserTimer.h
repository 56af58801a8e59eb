#pragma once
// The desktop's closed-game timer: a systemd user timer. Turning it on writes the units
// `inkleap-notify.service` (a one-shot run of this game's binary with --notify-due, on its data
// directory) and `inkleap-notify.timer` (every quarter of an hour, catching up after sleep) into
// the user's systemd directory, then runs `systemctl --user daemon-reload` and `enable --now` on
// the timer; turning it off runs `disable --now` and removes the two files. Commands run without
// a shell, one after another in the background; a failure is logged and the rest of that change
// is dropped.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "platform/notify/ClosedGameTimer.h"

namespace inkleap {

// The two unit files' contents.
struct SystemdUnits {
  std::string service;
  std::string timer;
};

// The units that run `executable --notify-due` (with `--data-dir DIR` when `dataDir` is given),
// from the templates in `templates` (assets/systemd: the timer as it is, the service with its
// @EXEC_START@ filled in; the packaged units are made from the same files). Fails for a missing
// template and for a path systemd cannot be given safely (a line break in it).
Result<SystemdUnits> MakeNotifyUnits(const std::filesystem::path& templates, const std::filesystem::path& executable,
                                     const std::optional<std::filesystem::path>& dataDir);

// One word of an ExecStart line, quoted and escaped for systemd ("\", quotes, % and $).
std::string SystemdQuote(std::string_view word);

class SystemdUserTimer final : public IClosedGameTimer {
 public:
  static constexpr const char* SERVICE_NAME = "inkleap-notify.service";
  static constexpr const char* TIMER_NAME = "inkleap-notify.timer";

  // `templates` holds the unit templates; `unitDirectory` is where user units go
  // ($XDG_CONFIG_HOME/systemd/user or ~/.config/systemd/user: see UserUnitDirectory).
  SystemdUserTimer(std::filesystem::path templates, std::filesystem::path executable,
                   std::optional<std::filesystem::path> dataDir, std::filesystem::path unitDirectory);
  ~SystemdUserTimer() override;
  SystemdUserTimer(const SystemdUserTimer&) = delete;
  SystemdUserTimer& operator=(const SystemdUserTimer&) = delete;

  void SetEnabled(bool enabled) override;
  bool Enabled() const override { return enabled_; }
  void Poll() override;

  // The commands still to run, and whether one is running (for tests).
  bool Busy() const { return running_ > 0 || !queue_.empty(); }

 private:
  // Starts the next queued command when none runs.
  void StartNext();
  void Fail(const std::string& why);

  std::filesystem::path templates_;
  std::filesystem::path executable_;
  std::optional<std::filesystem::path> dataDir_;
  std::filesystem::path unitDirectory_;
  bool enabled_ = false;
  std::vector<std::vector<std::string>> queue_;
  // Process id of the running command, 0 when none.
  int running_ = 0;
};

// $XDG_CONFIG_HOME/systemd/user when set and absolute, else $HOME/.config/systemd/user.
std::filesystem::path UserUnitDirectory();

}  // namespace inkleap
