/*
 * Turns a level name into a file path and back. A given name must pass CheckLevelName before it
 * becomes a path, and the folder listing applies the same check, so a listed file has a name that
 * MyLevelFile accepts. The folder is only read here, not created.
 */
#include "editor/PlayerLevels.h"

#include <algorithm>
#include <system_error>

namespace inkleap {

std::filesystem::path MyLevelsFolder(const std::filesystem::path& dataDir) { return dataDir / MY_LEVELS_FOLDER; }

Result<void> CheckLevelName(std::string_view name) {
  // Comes before the space check because front() and back() are undefined on an empty view.
  if (name.empty()) return Error{"a level needs a name"};
  if (name.size() > MAX_LEVEL_NAME) return Error{"a name has at most " + std::to_string(MAX_LEVEL_NAME) + " characters"};
  if (name.front() == ' ' || name.back() == ' ') return Error{"a name does not start or end with a space"};
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
                    c == '-' || c == '_';
    if (!ok) return Error{std::string("a name takes letters, digits, spaces, - and _, not '") + c + "'"};
  }
  return {};
}

Result<std::filesystem::path> MyLevelFile(const std::filesystem::path& folder, std::string_view name) {
  if (Result<void> ok = CheckLevelName(name); !ok) return Error{ok.ErrorMessage()};
  return folder / (std::string(name) + ".json");
}

std::vector<std::filesystem::path> ListMyLevels(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::filesystem::path& file = entry.path();
    if (file.extension() != ".json" || !CheckLevelName(file.stem().string())) continue;
    if (!entry.is_regular_file(error)) continue;
    files.push_back(file);
  }
  // The order is by character, not by number: "level 10.json" comes before "level 2.json".
  std::sort(files.begin(), files.end());
  return files;
}

std::string LevelNameOf(const std::filesystem::path& file) { return file.stem().string(); }

std::string FreeLevelName(const std::filesystem::path& folder) {
  for (int n = 1;; ++n) {
    const std::string name = "level " + std::to_string(n);
    std::error_code error;
    // Takes the lowest gap: with levels 1 and 3 on disk the result is "level 2". A failed lookup
    // counts as free, so a folder that does not exist yet gives "level 1".
    if (!std::filesystem::exists(folder / (name + ".json"), error)) return name;
  }
}

}  // namespace inkleap
