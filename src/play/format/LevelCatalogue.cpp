/*
 * Finds level files on disk, resolves names to them and parses them on demand. Scan fills the
 * entry list with canonical paths, mode by mode and in number order, and refuses gaps. Find looks
 * a name up in that list first and then on the file system. Load parses through LoadLevelFile and
 * keeps the result under the file's canonical path, so later requests share one object. Faults
 * come back as Error values, and those raised here are also logged.
 */
#include "play/format/LevelCatalogue.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "play/format/LevelFileIO.h"

namespace fs = std::filesystem;

namespace inkleap {
namespace {

constexpr size_t NUMBER_DIGITS = 3;

bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

Error Report(std::string message) {
  // Logs first, because the next line moves the message away.
  DebugLog(message);
  return Error{std::move(message)};
}

std::string FileName(std::string_view mode, int number) {
  std::string digits = std::to_string(number);
  // Pads 7 to 007; the size test also keeps the unsigned subtraction from wrapping.
  if (digits.size() < NUMBER_DIGITS) digits.insert(0, NUMBER_DIGITS - digits.size(), '0');
  return std::string(mode) + "/" + digits + ".json";
}

}  // namespace

std::string LevelEntry::Name() const { return InCatalogue() ? mode + "/" + std::to_string(level) : file.string(); }

Result<LevelCatalogue> LevelCatalogue::Scan(const fs::path& levelsRoot) {
  std::error_code error;
  if (!fs::is_directory(levelsRoot, error)) return Report(levelsRoot.string() + ": no such levels folder");
  LevelCatalogue catalogue;
  // Entries are built from canonical paths so that Find can compare files with a plain ==.
  catalogue.root_ = fs::canonical(levelsRoot, error);
  if (error) return Report(levelsRoot.string() + ": " + error.message());

  for (std::string_view mode : MODES) {
    const fs::path folder = catalogue.root_ / mode;
    if (!fs::is_directory(folder, error)) continue;
    // Directory order is unspecified; the map sorts by number, which the gap check relies on.
    std::map<int, fs::path> files;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
      const fs::path& file = it->path();
      if (!it->is_regular_file(error) || file.extension() != ".json") continue;
      const std::string stem = file.stem().string();
      const std::string shown = std::string(mode) + "/" + file.filename().string();
      if (stem.size() != NUMBER_DIGITS || !AllDigits(stem)) {
        return Report((catalogue.root_ / shown).string() +
                      ": level files are named with three digits: 001.json, 002.json, ...");
      }
      // Cannot throw or overflow: the stem is exactly three digits, so at most 999.
      const int number = std::stoi(stem);
      if (number == 0) return Report((catalogue.root_ / shown).string() + ": levels are numbered from 001");
      files[number] = fs::canonical(file, error);
    }
    // A failure to open or step through the folder ends the loop just as its last file does, so it
    // is told apart here.
    if (error) return Report(folder.string() + ": " + error.message());
    int expected = 1;
    for (const auto& [number, file] : files) {
      // With 001, 002 and 004 present, number is 4 while expected is 3, and 003.json is reported
      // missing.
      if (number != expected) {
        return Report((catalogue.root_ / FileName(mode, expected)).string() + " is missing: " + std::string(mode) +
                      " levels are numbered without gaps, and " + FileName(mode, number) + " exists");
      }
      catalogue.entries_.push_back({.mode = std::string(mode), .level = number, .file = file});
      ++expected;
    }
  }
  return catalogue;
}

int LevelCatalogue::LevelCount(std::string_view mode) const {
  // Without gaps, the count is also the highest level number, which Find uses in its message.
  return static_cast<int>(
      std::count_if(entries_.begin(), entries_.end(), [&](const LevelEntry& e) { return e.mode == mode; }));
}

Result<LevelEntry> LevelCatalogue::Find(std::string_view name) const {
  const size_t slash = name.find('/');
  if (slash != std::string_view::npos && name.find('/', slash + 1) == std::string_view::npos) {
    const std::string_view mode = name.substr(0, slash), digits = name.substr(slash + 1);
    if (std::find(MODES.begin(), MODES.end(), mode) != MODES.end() && AllDigits(digits)) {
      const int count = LevelCount(mode);
      // More than six digits could overflow stoi; they become 0, which no entry has. "normal/007"
      // gives 7.
      const int number = digits.size() <= 6 ? std::stoi(std::string(digits)) : 0;
      for (const LevelEntry& entry : entries_) {
        if (entry.mode == mode && entry.level == number) return entry;
      }
      const std::string range = count == 0 ? " has no levels" : " has levels 1 to " + std::to_string(count);
      // A known mode followed by digits is final: it is not tried as a path afterwards.
      return Report("no level " + std::string(name) + ": " + std::string(mode) + range);
    }
  }
  std::error_code error;
  const fs::path path(name);
  if (!fs::is_regular_file(path, error)) {
    return Report("no level \"" + std::string(name) +
                  "\": name one as normal/7, hardest/3 or challenge/1, or give the path of a level file");
  }
  const fs::path file = fs::canonical(path, error);
  if (error) return Report(std::string(name) + ": " + error.message());
  for (const LevelEntry& entry : entries_) {
    if (entry.file == file) return entry;
  }
  // The mode stays empty and the level 0, so InCatalogue() is false and Load does not require
  // hints.
  LevelEntry loose;
  loose.file = file;
  return loose;
}

Result<std::shared_ptr<const LevelFile>> LevelCatalogue::Load(std::string_view name) {
  Result<LevelEntry> entry = Find(name);
  // Find has already logged this fault, so it is only passed on.
  if (!entry) return Error{entry.ErrorMessage()};
  return Load(entry.Value());
}

Result<std::shared_ptr<const LevelFile>> LevelCatalogue::Load(const LevelEntry& entry) {
  if (const auto found = parsed_.find(entry.file); found != parsed_.end()) return found->second;
  Result<LevelFile> level = LoadLevelFile(entry.file, {.requireHints = entry.InCatalogue()});
  // Failures are not kept, so the next request reads the file again.
  if (!level) return Error{level.ErrorMessage()};
  auto shared = std::make_shared<const LevelFile>(std::move(level).Value());
  parsed_.emplace(entry.file, shared);
  return shared;
}

}  // namespace inkleap
