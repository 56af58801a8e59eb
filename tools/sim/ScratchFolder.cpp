/*
 * Makes a uniquely named temporary folder and deletes the whole tree when its owner is destroyed;
 * an empty path marks an object that owns nothing.
 */
#include "ScratchFolder.h"

#include <unistd.h>

#include <utility>

namespace inkleap::sim {

Result<ScratchFolder> ScratchFolder::Make(const std::string& prefix) {
  std::error_code error;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
  if (error) return Error{"no temporary directory: " + error.message()};
  // mkdtemp replaces the six X's in place, so `pattern` then holds the real folder name.
  std::string pattern = (temp / (prefix + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) return Error{"cannot make a folder in " + temp.string()};
  return ScratchFolder(pattern);
}

// Emptying the source leaves a single owner, so destroying the moved-from object cannot delete a
// folder still in use.
ScratchFolder::ScratchFolder(ScratchFolder&& other) noexcept : path_(std::exchange(other.path_, {})) {}

ScratchFolder::~ScratchFolder() {
  if (path_.empty()) return;
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

}  // namespace inkleap::sim
