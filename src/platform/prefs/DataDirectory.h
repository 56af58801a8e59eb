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

// Creates the directory and its parents when missing; fails (without logging, the caller
// reports) when the path is not a directory or cannot be made or written.
Result<std::filesystem::path> EnsureDirectory(const std::filesystem::path& path);

}  // namespace inkleap
