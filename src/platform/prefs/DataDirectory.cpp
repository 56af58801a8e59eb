/*
 * Picks the data, state and cache folders and keeps a second game out of a folder in use. The
 * three resolvers differ only in the variable and fallback they pass to one shared lookup, which
 * builds a path without touching the disk. EnsureDirectory then makes the folder, which must exist
 * before Take can open the lock file in it. The lock lasts as long as the object holding its
 * descriptor.
 */
#include "platform/prefs/DataDirectory.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace inkleap {

namespace fs = std::filesystem;

namespace {

constexpr const char* APP_FOLDER = "inkleap";

std::optional<std::string> Environment(const char* name) {
  const char* value = std::getenv(name);
  // An empty variable counts as unset, so HOME="" falls through to the user database.
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

// The home directory of the running user, from HOME or else the user database.
fs::path HomeDirectory() {
  if (auto home = Environment("HOME")) return *home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir) {
    return found->pw_dir;
  }
  // No home at all (a bare container): the working directory is the only place left.
  return fs::current_path();
}

}  // namespace

namespace {

// `overrideDir` when given, else $VARIABLE/inkleap, else $HOME/FALLBACK/inkleap. The XDG base
// directory rules say a relative value is invalid and must be ignored.
fs::path XdgDirectory(const std::optional<fs::path>& overrideDir, const char* variable, const fs::path& fallback) {
  // The override is used as it stands, without the app folder: /tmp/a stays /tmp/a, while
  // XDG_DATA_HOME=/tmp/a gives /tmp/a/inkleap.
  if (overrideDir && !overrideDir->empty()) return *overrideDir;
  if (auto xdg = Environment(variable); xdg && fs::path(*xdg).is_absolute()) return fs::path(*xdg) / APP_FOLDER;
  return HomeDirectory() / fallback / APP_FOLDER;
}

}  // namespace

fs::path ResolveDataDirectory(std::optional<fs::path> overrideDir) {
  return XdgDirectory(overrideDir, "XDG_DATA_HOME", fs::path(".local") / "share");
}

fs::path ResolveStateDirectory(std::optional<fs::path> overrideDir) {
  return XdgDirectory(overrideDir, "XDG_STATE_HOME", fs::path(".local") / "state");
}

fs::path ResolveCacheDirectory(std::optional<fs::path> overrideDir) {
  return XdgDirectory(overrideDir, "XDG_CACHE_HOME", ".cache");
}

Result<fs::path> EnsureDirectory(const fs::path& path) {
  std::error_code error;
  fs::create_directories(path, error);
  if (error) return Error{"cannot create the directory " + path.string() + ": " + error.message()};
  if (!fs::is_directory(path, error)) return Error{path.string() + " is not a directory"};
  // Creating files in a directory takes search permission (X_OK) as well as write permission.
  if (access(path.c_str(), W_OK | X_OK) != 0) {
    return Error{"cannot write to the directory " + path.string() + ": " + std::strerror(errno)};
  }
  return path;
}

Result<DataDirectoryLock> DataDirectoryLock::Take(const fs::path& directory) {
  const fs::path file = directory / LOCK_FILE_NAME;
  // A file left by an earlier run is simply reopened, since the flock and not the file's existence
  // marks a running game. O_CLOEXEC keeps a program started by the game from inheriting the
  // descriptor and holding the lock after the game ends.
  const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return Error{"cannot open the lock file " + file.string() + ": " + std::strerror(errno)};
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // close may overwrite errno, so it is saved first.
    const int why = errno;
    close(fd);
    if (why == EWOULDBLOCK) {
      return Error{"another copy of the game is running with the data directory " + directory.string()};
    }
    return Error{"cannot lock " + file.string() + ": " + std::strerror(why)};
  }
  return DataDirectoryLock(fd);
}

// The source is left with -1, so its destructor does not close the descriptor and drop the lock.
DataDirectoryLock::DataDirectoryLock(DataDirectoryLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DataDirectoryLock& DataDirectoryLock::operator=(DataDirectoryLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

DataDirectoryLock::~DataDirectoryLock() {
  if (fd_ >= 0) close(fd_);  // closing lets the lock go
}

}  // namespace inkleap
