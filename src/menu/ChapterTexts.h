#pragma once
// The chapters' one-line descriptions, read from assets/menu/chapters.json: one list per mode
// with chapters ("normal", "hardest", "daily", "event"), entry c for chapter c + 1.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Result.h"

namespace inkleap {

struct ChapterTexts {
  std::vector<std::string> normal, hardest, daily, event;
};

// The menu's data folder shipped with the game.
std::filesystem::path DefaultMenuDirectory();

// Reads `directory`/chapters.json; a missing file or a list that is not all text is an error naming it.
Result<ChapterTexts> LoadChapterTexts(const std::filesystem::path& directory);

}  // namespace inkleap
