/*
 * Turns level names into SimLevels that a session can play. OpenCatalogue scans a folder,
 * LevelNames picks the names, and ResolveLevel loads each one, wrapping a loose file in a scratch
 * catalogue so that both kinds are played from a levels folder. ForEachLevel chains the three and
 * counts failures without stopping at one.
 */
#include "SimLevels.h"

#include <ostream>

namespace inkleap::sim {

namespace {

// A catalogue mode folder's game mode (the folders are in GameMode order).
GameMode ModeOfFolder(std::string_view folder) {
  for (size_t m = 0; m < LevelCatalogue::MODES.size(); ++m) {
    if (LevelCatalogue::MODES[m] == folder) return static_cast<GameMode>(m);
  }
  return GameMode::normal;
}

}  // namespace

Result<LevelCatalogue> OpenCatalogue(const std::filesystem::path& levelsFolder) {
  return LevelCatalogue::Scan(levelsFolder);
}

Result<SimLevel> ResolveLevel(LevelCatalogue& catalogue, const std::filesystem::path& levelsFolder,
                              std::string_view name) {
  Result<LevelEntry> entry = catalogue.Find(name);
  if (!entry) return Error{entry.ErrorMessage()};
  SimLevel level;
  level.name = std::string(name);
  if (entry->InCatalogue()) {
    Result<std::shared_ptr<const LevelFile>> loaded = catalogue.Load(*entry);
    if (!loaded) return Error{loaded.ErrorMessage()};
    // The name is replaced by the catalogue's own, so output uses that form however the level was
    // asked for; a loose file keeps the path given.
    level.file = *loaded;
    level.name = entry->Name();
    level.mode = ModeOfFolder(entry->mode);
    level.level = entry->level;
    level.levelsFolder = levelsFolder;
    return level;
  }
  // A loose file: the first normal level of a catalogue of its own, where it needs hint lines as
  // every catalogue level does. Its faults are named against its own path first.
  Result<std::shared_ptr<const LevelFile>> own = catalogue.Load(*entry);
  if (!own) return Error{own.ErrorMessage()};
  if ((*own)->content.hints.empty()) {
    return Error{entry->file.string() + ": no hint lines; the game plays only levels that have them"};
  }
  Result<ScratchFolder> folder = ScratchFolder::Make("inkleap-sim-level");
  if (!folder) return Error{folder.ErrorMessage()};
  // The SimLevel shares ownership of the scratch folder, so the copied file stays on disk until
  // the last copy of that SimLevel is gone.
  level.copy = std::make_shared<ScratchFolder>(std::move(folder).Value());
  const std::filesystem::path normal = level.copy->Path() / "normal";
  std::error_code error;
  std::filesystem::create_directories(normal, error);
  // The copy runs only if the folder was made, so one test afterwards covers both steps. The file
  // name matches the mode normal and level 1 that SimLevel starts with, which is why neither is
  // set here.
  if (!error) std::filesystem::copy_file(entry->file, normal / "001.json", error);
  if (error) return Error{"cannot copy " + entry->file.string() + ": " + error.message()};
  level.levelsFolder = level.copy->Path();
  level.file = *own;
  return level;
}

std::vector<std::string> LevelNames(const LevelCatalogue& catalogue, const std::vector<std::string>& names) {
  if (!names.empty()) return names;
  std::vector<std::string> all;
  for (const LevelEntry& entry : catalogue.Entries()) all.push_back(entry.Name());
  return all;
}

Result<int> ForEachLevel(const std::filesystem::path& levelsFolder, const std::vector<std::string>& names,
                         std::ostream& out, const std::function<Result<void>(const SimLevel& level)>& each) {
  Result<LevelCatalogue> catalogue = OpenCatalogue(levelsFolder);
  if (!catalogue) return Error{catalogue.ErrorMessage()};
  int failed = 0;
  for (const std::string& name : LevelNames(*catalogue, names)) {
    Result<SimLevel> level = ResolveLevel(*catalogue, levelsFolder, name);
    // A level that did not resolve becomes a failed result here, so it is counted and printed just
    // like a failure from each.
    Result<void> done = level ? each(*level) : Result<void>(Error{level.ErrorMessage()});
    if (!done) {
      ++failed;
      out << (level ? level->name : name) << " FAILED: " << done.ErrorMessage() << "\n";
    }
    // Flushing after each level shows its line at once during a long run, even when the output is
    // buffered.
    out.flush();
  }
  return failed;
}

}  // namespace inkleap::sim
