#pragma once
// Which levels the simulator runs: names of the catalogue ("normal/7") or paths to level files.
// A file outside the catalogue is played as the only level of a scratch catalogue (normal/1).

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"
#include "play/format/LevelCatalogue.h"
#include "progress/GameTypes.h"
#include "ScratchFolder.h"

namespace inkleap::sim {

// One level to simulate.
struct SimLevel {
  std::string name;                     // as printed: "normal/7", or the path given
  GameMode mode = GameMode::normal;
  int level = 1;
  std::filesystem::path levelsFolder;   // the catalogue it is played from
  std::shared_ptr<ScratchFolder> copy;  // the scratch catalogue of a loose file
  std::shared_ptr<const LevelFile> file;  // its parsed file (draw areas, hint lines, budget)
};

// The catalogue of `levelsFolder`.
Result<LevelCatalogue> OpenCatalogue(const std::filesystem::path& levelsFolder);

// Finds `name` and loads its file once, so that a broken level is an error naming the fault.
Result<SimLevel> ResolveLevel(LevelCatalogue& catalogue, const std::filesystem::path& levelsFolder,
                              std::string_view name);

// The names of `names`, or of every catalogue level when `names` is empty.
std::vector<std::string> LevelNames(const LevelCatalogue& catalogue, const std::vector<std::string>& names);

// Runs `each` on each level of `names` (every catalogue level when empty) of `levelsFolder`, in
// order. `each` prints its own line and returns an error to have "NAME FAILED: why" printed; a
// level that cannot be found or read is printed so too. Returns how many failed, or the error
// when the catalogue cannot be opened.
Result<int> ForEachLevel(const std::filesystem::path& levelsFolder, const std::vector<std::string>& names,
                         std::ostream& out, const std::function<Result<void>(const SimLevel& level)>& each);

}  // namespace inkleap::sim
