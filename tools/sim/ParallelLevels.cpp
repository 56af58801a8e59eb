/*
 * Resolves the levels in the calling process, maps those that resolved over ForkMap, and merges
 * the texts into a list that already holds the failures, so one bad level leaves the others'
 * answers intact.
 */
#include "ParallelLevels.h"

#include <algorithm>

#include "ForkPool.h"

namespace inkleap::sim {

Result<std::vector<LevelAnswer>> ForLevelsInParallel(
    const std::filesystem::path& levelsFolder, const std::vector<std::string>& names, int jobs,
    const std::function<Result<std::string>(const SimLevel& level, int jobs)>& each) {
  Result<LevelCatalogue> catalogue = OpenCatalogue(levelsFolder);
  if (!catalogue) return Error{catalogue.ErrorMessage()};
  std::vector<LevelAnswer> answers;
  std::vector<SimLevel> levels;
  std::vector<size_t> runnable;  // answers[i] whose level resolved
  for (const std::string& name : LevelNames(*catalogue, names)) {
    Result<SimLevel> level = ResolveLevel(*catalogue, levelsFolder, name);
    if (!level) {
      answers.push_back({name, Error{level.ErrorMessage()}});
      continue;
    }
    // The empty text only keeps the level's place; the loop at the end overwrites it through
    // runnable.
    answers.push_back({level->name, std::string()});
    runnable.push_back(answers.size() - 1);
    levels.push_back(std::move(level).Value());
  }
  jobs = std::max(jobs, 1);
  const int outer = static_cast<int>(std::min<size_t>(levels.size(), static_cast<size_t>(jobs)));
  // With 8 jobs and 3 levels, outer is 3 and inner 8 / 3 = 2; with no level resolved, max keeps
  // the divisor at 1.
  const int inner = std::max(1, jobs / std::max(outer, 1));
  // ForkMap gives back plain strings, so the first character tells an answer (+) from an error
  // (!), even when the answer is empty.
  const std::vector<std::optional<std::string>> texts = ForkMap(levels.size(), outer, [&](size_t i) {
    Result<std::string> text = each(levels[i], inner);
    return text ? "+" + *text : "!" + text.ErrorMessage();
  });
  for (size_t i = 0; i < levels.size(); ++i) {
    Result<std::string>& slot = answers[runnable[i]].text;
    if (!texts[i]) {
      slot = Error{"its process died"};
    } else if (texts[i]->starts_with("!")) {
      slot = Error{texts[i]->substr(1)};
    } else {
      slot = texts[i]->substr(1);
    }
  }
  return answers;
}

}  // namespace inkleap::sim
