#pragma once
// The catalogue of level files: `normal/NNN.json`, `hardest/NNN.json` and `challenge/NNN.json`
// under a levels folder (assets/levels). Levels are parsed when first asked for and then kept as
// shared immutable data; one broken file does not keep the others from loading. Main thread only.

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"
#include "play/format/LevelFile.h"

namespace inkleap {

// One level file: a catalogue level, or a file named by its path.
struct LevelEntry {
  std::string mode;            // "normal", "hardest", "challenge"; empty outside the catalogue
  int level = 0;               // from 1 within its mode; 0 outside the catalogue
  std::filesystem::path file;  // absolute, without symbolic links

  // "normal/7", or the file's path outside the catalogue.
  std::string Name() const;
  bool InCatalogue() const { return !mode.empty(); }
};

// The level files of every mode, and the parsed levels asked for so far.
class LevelCatalogue {
 public:
  // The mode folders, in catalogue order.
  static constexpr std::array<std::string_view, 3> MODES = {"normal", "hardest", "challenge"};

  // Lists the level files under `levelsRoot`. A missing mode folder is a mode without levels; a
  // .json file not named NNN.json or a gap in the numbering is an error. Files are not read yet.
  static Result<LevelCatalogue> Scan(const std::filesystem::path& levelsRoot);

  // Every level: modes in MODES order, each by number.
  const std::vector<LevelEntry>& Entries() const { return entries_; }
  // Number of levels of `mode` (0 for a mode without levels or an unknown one).
  int LevelCount(std::string_view mode) const;

  // The level named "normal/7" (mode and number, leading zeros allowed), or by a path to a level
  // file; a path to a catalogue file gives that catalogue entry.
  Result<LevelEntry> Find(std::string_view name) const;

  // The parsed level of `name` (as Find takes it); parsed on first use, then shared.
  Result<std::shared_ptr<const LevelFile>> Load(std::string_view name);
  // The parsed level of `entry`. Catalogue levels must have hint lines.
  Result<std::shared_ptr<const LevelFile>> Load(const LevelEntry& entry);

 private:
  std::filesystem::path root_;
  std::vector<LevelEntry> entries_;
  std::map<std::filesystem::path, std::shared_ptr<const LevelFile>> parsed_;
};

}  // namespace inkleap
