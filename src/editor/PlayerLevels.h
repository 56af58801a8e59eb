#pragma once
// The player's own levels: level files in the "my levels" folder of the data directory, named by
// the player. Names are kept to letters, digits, spaces, '-' and '_', so a name can never reach
// outside the folder.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"

namespace inkleap {

// The folder's name inside the data directory.
inline constexpr std::string_view MY_LEVELS_FOLDER = "my levels";
// Longest name of a player's level, characters.
inline constexpr size_t MAX_LEVEL_NAME = 40;

// "DATA/my levels".
std::filesystem::path MyLevelsFolder(const std::filesystem::path& dataDir);
// The file of the level named `name` (checked: see CheckLevelName), in `folder`.
Result<std::filesystem::path> MyLevelFile(const std::filesystem::path& folder, std::string_view name);
// Whether `name` may name a level: 1 to MAX_LEVEL_NAME letters, digits, spaces, '-' or '_', not
// starting or ending with a space. The error says what is wrong.
Result<void> CheckLevelName(std::string_view name);
// The player's level files in `folder`, by name; none when the folder does not exist.
std::vector<std::filesystem::path> ListMyLevels(const std::filesystem::path& folder);
// The name of a level file of the folder ("my level" for ".../my level.json").
std::string LevelNameOf(const std::filesystem::path& file);
// A name not yet taken in `folder`: "level 1", "level 2" ...
std::string FreeLevelName(const std::filesystem::path& folder);

}  // namespace inkleap
