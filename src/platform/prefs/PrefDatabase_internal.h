#pragma once
// The preference store's read-write SQLite connection: pragmas, the table, and one prepared
// statement per kind of write, all bound with parameters.

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/core/Result.h"
#include "platform/prefs/PrefSqlite_internal.h"

struct sqlite3;

namespace inkleap::prefs_internal {

// An open preference database. Every call returns an error value rather than logging.
class PrefDatabase {
 public:
  // Opens or creates the file (its directory must exist), switches it to WAL and creates
  // the table when the file has none. The file must already have passed ExamineFile.
  // When the disk has no room for the -shm index, the file is opened again held alone, with the
  // index in memory (HeldAlone()).
  static Result<std::unique_ptr<PrefDatabase>> Open(const std::filesystem::path& file, bool alone = false);
  ~PrefDatabase();
  PrefDatabase(const PrefDatabase&) = delete;
  PrefDatabase& operator=(const PrefDatabase&) = delete;

  // Every stored value, and the rows that hold no readable value.
  Result<TableRows> Load();
  // Stores one value, replacing any value of the key.
  Result<void> Put(std::string_view key, const PrefValue& value);
  // Removes one key.
  Result<void> Remove(std::string_view key);
  // Removes every key.
  Result<void> RemoveAll();
  // Makes the stored content exactly `entries`, in one transaction.
  Result<void> ReplaceAll(const PrefMap& entries);

  // Starts a write transaction, taking the write lock at once.
  Result<void> Begin();
  // Commits the open transaction.
  Result<void> Commit();
  // Undoes the open transaction; does nothing when SQLite already rolled it back.
  Result<void> Rollback();
  // Marks a point inside the open transaction that a nested change can return to.
  Result<void> Savepoint();
  // Keeps the nested change since the last mark (it commits with the transaction).
  Result<void> ReleaseSavepoint();
  // Undoes the nested change since the last mark and drops the mark.
  Result<void> RollbackToSavepoint();

  // Moves the journal's content into the file and empties it; the next write starts a new one.
  Result<void> EmptyJournal();
  // Starts the emptied journal with a write that changes nothing.
  Result<void> BeginJournal();
  // True when the journal has grown past the pages a checkpoint should move into the file.
  bool JournalFull() const { return journalPages_ >= CHECKPOINT_PAGES; }

  // True when the connection holds the file alone (no room for the -shm index on the disk).
  bool HeldAlone() const { return heldAlone_; }

  // False when the file system refused WAL and a rollback journal is in use.
  bool UsesWal() const { return usesWal_; }

 private:
  PrefDatabase() = default;
  Result<void> Prepare();

  sqlite3* db_ = nullptr;
  bool usesWal_ = false;
  bool heldAlone_ = false;
  int journalPages_ = 0;  // pages in the journal after the last commit
  static constexpr int CHECKPOINT_PAGES = 1000;  // SQLite's own automatic checkpoint size
  Statement put_, remove_, removeAll_, begin_, commit_, rollback_, savepoint_, release_, rollbackTo_;
};

}  // namespace inkleap::prefs_internal
