#pragma once
// Where the game keeps its files: the preference database, cloud saves, analytics, notifications.

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/core/Result.h"

namespace inkleap {

// File name of the preference database inside the data directory.
inline constexpr std::string_view PREFERENCE_FILE_NAME = "prefs.sqlite3";

// The data directory: `overrideDir` (the --data-dir flag) when given, else
// $XDG_DATA_HOME/inkleap (when set and absolute), else $HOME/.local/share/inkleap
// (the home directory comes from the user database when HOME is unset).
std::filesystem::path ResolveDataDirectory(std::optional<std::filesystem::path> overrideDir);

// The state directory, for what belongs to this machine rather than to the player (the window's
// place): `overrideDir` when given (so --data-dir keeps every file in one folder), else
// $XDG_STATE_HOME/inkleap (when set and absolute), else $HOME/.local/state/inkleap.
std::filesystem::path ResolveStateDirectory(std::optional<std::filesystem::path> overrideDir);

// The cache directory, for scratch files the game may lose at any time (the editor's grading
// run): `overrideDir` when given, else $XDG_CACHE_HOME/inkleap, else $HOME/.cache/inkleap.
std::filesystem::path ResolveCacheDirectory(std::optional<std::filesystem::path> overrideDir);

// Creates the directory and its parents when missing; fails (without logging, the caller
// reports) when the path is not a directory or cannot be made or written.
Result<std::filesystem::path> EnsureDirectory(const std::filesystem::path& path);

// File name of the lock a running game holds in its data directory.
inline constexpr std::string_view LOCK_FILE_NAME = "inkleap.lock";

// One running game per data directory: two games writing one store lose each other's coins.
// The lock is an advisory lock on a file (flock), which the system lets go when the process
// ends however it ends, so a killed game never leaves the directory locked.
class DataDirectoryLock {
 public:
  // Takes the lock of `directory` (which must exist); fails, naming the directory, while another
  // game holds it.
  static Result<DataDirectoryLock> Take(const std::filesystem::path& directory);

  DataDirectoryLock(DataDirectoryLock&& other) noexcept;
  DataDirectoryLock& operator=(DataDirectoryLock&& other) noexcept;
  DataDirectoryLock(const DataDirectoryLock&) = delete;
  DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;
  ~DataDirectoryLock();

 private:
  explicit DataDirectoryLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace inkleap
