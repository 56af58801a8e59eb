#pragma once
// Runs a command's work on several levels at once, each level in a child process of its own with
// a share of the jobs for its own trials, and gives back each level's answer in the order named.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "SimLevels.h"

namespace inkleap::sim {

// One level's answer: its name and what `each` gave (or why the level could not be run).
struct LevelAnswer {
  std::string name;
  Result<std::string> text;
};

// `each(level, jobs)` for every level of `names` (all catalogue levels when empty), up to `jobs`
// levels at once; `each` gets the processes it may use for its own trials. Fails only when the
// catalogue cannot be opened.
Result<std::vector<LevelAnswer>> ForLevelsInParallel(
    const std::filesystem::path& levelsFolder, const std::vector<std::string>& names, int jobs,
    const std::function<Result<std::string>(const SimLevel& level, int jobs)>& each);

}  // namespace inkleap::sim
