#pragma once
// The preference store: integer, float and text values by string key, kept in one SQLite
// file and mirrored in memory.
//
// Reads come from the in-memory copy (cheap enough to call for every sound played); every
// Set/Delete writes through to SQLite before it returns, and once it has returned the value
// survives the process being killed at any moment (WAL journal, synchronous = NORMAL: see
// PrefDatabase.cpp for why that level is enough). A change of several keys that must land
// together goes inside Transaction().
//
// A damaged, truncated or foreign file found at Open is reported in one log line and moved
// aside as "<name>.damaged-YYYYMMDD-HHMMSS" (with its -wal/-shm); the store then starts
// fresh. Nothing is ever silently wiped.
//
// A write that fails (disk full, the file locked by an outside program) logs one line and
// keeps the new value in memory, so play goes on; it is retried with the next write, with
// Flush(), and at exit (it is lost only if every retry fails, which the exit logs). While
// values wait, SavesFailing() is true, so the game can tell the player. A file removed while
// the game runs is made again from the values in memory at the next write.
//
// Not thread-safe: the game uses it from the main thread.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"

namespace inkleap {

// One stored value, as listed by PreferenceStore::Entries (the driver's `dump prefs`).
struct PrefEntry {
  std::string key;
  enum class Type { Int, Float, String } type = Type::Int;
  int intValue = 0;               // set when type is Int
  float floatValue = 0;           // set when type is Float
  std::string stringValue = {};   // set when type is String

  // Field-wise equality (a NaN float never equals itself).
  bool operator==(const PrefEntry&) const = default;
};

// Values by key in one SQLite file; see the top of this header for the guarantees.
class PreferenceStore {
 public:
  // Opens or creates the store in `file`, creating its parent directories. A damaged file is
  // moved aside (one log line) and a fresh store used; fails only when no store can be made
  // there at all (the directory cannot be written, the file cannot be read or moved).
  // The error is returned, not logged.
  static Result<std::unique_ptr<PreferenceStore>> Open(const std::filesystem::path& file);

  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // The integer at `key`, or `defaultValue` when the key is missing or holds another type.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  // The float at `key`, or `defaultValue` when the key is missing or holds another type.
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  // The text at `key`, or `defaultValue` when the key is missing or holds another type.
  std::string GetString(std::string_view key, std::string defaultValue = "") const;

  // Stores an integer at `key`, replacing any value of any type.
  void SetInt(std::string_view key, int value);
  // Stores a float at `key`, replacing any value of any type (a NaN reads back as NaN).
  void SetFloat(std::string_view key, float value);
  // Stores a text at `key`, replacing any value of any type.
  void SetString(std::string_view key, std::string_view value);

  // True when `key` holds a value of any type.
  bool HasKey(std::string_view key) const;
  // Removes `key` (nothing happens when it is missing).
  void DeleteKey(std::string_view key);
  // Removes every key.
  void DeleteAll();

  // Runs `change` as one SQLite transaction: every Set/Delete made inside it is stored, or
  // none is. A nested call joins the enclosing transaction (it commits with it). If `change`
  // throws, its writes are rolled back, the values in memory return to what they were before
  // the call, and the exception propagates.
  void Transaction(const std::function<void()>& change);

  // True while some value in memory could not be written to the file yet.
  bool SavesFailing() const;
  // Writes the values that wait now; true when none waits any more. Logs nothing new when the
  // write fails again.
  bool Flush();

  // Every stored value, sorted by key (byte order).
  std::vector<PrefEntry> Entries() const;

  // The database file.
  const std::filesystem::path& File() const;

 private:
  struct State;
  explicit PreferenceStore(std::unique_ptr<State> state);

  std::unique_ptr<State> state_;
};

}  // namespace inkleap
