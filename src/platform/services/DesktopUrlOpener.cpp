#include "platform/services/DesktopUrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/core/Log.h"

namespace inkleap {

namespace {

// Waits for the opener to end on a thread of its own, so it never lingers as a zombie and the
// frame never waits for the browser.
void ReapLater(pid_t pid) {
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

}  // namespace

Result<void> DesktopUrlOpener::Open(std::string_view url) {
  if (Result<void> checked = CheckWebAddress(url); !checked) {
    DebugLog("UrlOpener: refused: " + checked.ErrorMessage());
    return checked;
  }
  std::string address(url);
  char* argv[] = {program_.data(), address.data(), nullptr};

  // The opener reads nothing from the game's input.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  pid_t pid = 0;
  const int failed = posix_spawnp(&pid, program_.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    Error error{"cannot start " + program_ + ": " + std::strerror(failed)};
    DebugLog("UrlOpener: " + error.message);
    return error;
  }
  ReapLater(pid);
  return {};
}

}  // namespace inkleap
