#pragma once
// A fresh folder under the system's temporary directory, removed with its contents when dropped:
// each simulated run keeps its progress store (and a loose level's copy) there.

#include <filesystem>
#include <string>

#include "platform/core/Result.h"

namespace inkleap::sim {

class ScratchFolder {
 public:
  // Makes the folder; fails when the temporary directory cannot be written.
  static Result<ScratchFolder> Make(const std::string& prefix);
  ScratchFolder(ScratchFolder&& other) noexcept;
  ScratchFolder& operator=(ScratchFolder&&) = delete;
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder();

  // The folder's absolute path.
  const std::filesystem::path& Path() const { return path_; }

 private:
  explicit ScratchFolder(std::filesystem::path path) : path_(std::move(path)) {}
  std::filesystem::path path_;
};

}  // namespace inkleap::sim
