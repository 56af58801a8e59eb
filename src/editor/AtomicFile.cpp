/*
 * Builds the new contents under a temporary name, so the target is touched by the rename alone. A
 * failed write, flush or rename removes the temporary file and returns the system's reason as an
 * Error. The folder is synced last, and a failure there is not reported because the new file is
 * already in place.
 */
#include "editor/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace inkleap {

namespace {

// Reads errno, so it has to run before the close and unlink of an error path, which may change it.
Error Failure(const std::string& what, const std::filesystem::path& file) {
  return Error{"cannot " + what + " " + file.string() + ": " + std::strerror(errno)};
}

}  // namespace

Result<void> WriteFileAtomically(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::path temporary = file;
  // The process id keeps two running editors from writing the same temporary file.
  temporary += ".saving-" + std::to_string(::getpid());
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Failure("create", temporary);
  size_t written = 0;
  // write may take only part of the text, so the loop goes on from the count already written.
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      Error error = Failure("write", temporary);
      ::close(fd);
      ::unlink(temporary.c_str());
      return error;
    }
    written += static_cast<size_t>(n);
  }
  // The data must be on the disk before the rename, or a crash could leave the new name on an
  // incomplete file.
  const bool flushed = ::fsync(fd) == 0;
  if (::close(fd) != 0 || !flushed) {
    Error error = Failure("flush", temporary);
    ::unlink(temporary.c_str());
    return error;
  }
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    Error error = Failure("replace", file);
    ::unlink(temporary.c_str());
    return error;
  }
  // The rename itself reaches the disk with the folder's entry.
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

}  // namespace inkleap
