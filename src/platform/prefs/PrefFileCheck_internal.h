#pragma once
// Looking at an existing preference file before the store writes to it, and moving a
// damaged or foreign one aside so nothing is ever silently wiped.

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/Result.h"
#include "platform/prefs/PrefSqlite_internal.h"

namespace inkleap::prefs_internal {

// What a read-only look at a preference file found.
struct FileVerdict {
  enum class Kind { Sound, Damaged, Unreadable };
  Kind kind = Kind::Sound;
  std::string reason;  // what is wrong (Damaged, Unreadable)
  int resultCode = 0;  // the SQLite result code behind Unreadable
  // The values still readable from a damaged file of ours (the fresh store starts with them).
  PrefMap salvaged;
};

// What SetAsideIfDamaged did.
struct SetAsideOutcome {
  std::string logLine;  // the one line reporting a move; empty when the file was sound or missing
  PrefMap salvaged;     // values read from the moved file, for the fresh store
};

// Examines the file without writing it: the SQLite header and size, integrity_check, the
// application id, layout version and table, and every row. A missing or empty file is sound.
FileVerdict ExamineFile(const std::filesystem::path& file);

// A SQLite companion file: the path with "-wal" or "-shm" appended.
std::filesystem::path CompanionPath(const std::filesystem::path& file, std::string_view suffix);

// Where a damaged file goes: "<name>.damaged-YYYYMMDD-HHMMSS" (local time of `when`), with
// "-2", "-3" ... appended while that name or one of its companions exists.
std::filesystem::path DamagedName(const std::filesystem::path& file, std::time_t when);

// Moves the file and its -wal/-shm (as "<new name>-wal", "<new name>-shm", so the set still
// opens together) to DamagedName(file, when); returns the new path of the file.
Result<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::time_t when);

// Examines the file and moves it aside when damaged, keeping what can still be read of it.
// Fails when the file cannot be read or cannot be moved.
Result<SetAsideOutcome> SetAsideIfDamaged(const std::filesystem::path& file, std::time_t now);

}  // namespace inkleap::prefs_internal
