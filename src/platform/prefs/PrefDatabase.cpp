#include "platform/prefs/PrefDatabase_internal.h"

#include <sqlite3.h>

#include <string>

namespace inkleap::prefs_internal {

namespace {

Result<void> ExecStatic(sqlite3* db, const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    std::string error = message ? message : ErrorText(db);
    sqlite3_free(message);
    return Error{std::string(sql) + ": " + error};
  }
  return {};
}

Result<void> CreateTable(sqlite3* db) {
  // Table, application id and version land together, so a file killed half-made holds
  // either nothing (made again next time) or the whole layout.
  const std::string sql = std::string("BEGIN IMMEDIATE; ") + CREATE_TABLE_SQL +
                          "; PRAGMA application_id = " + std::to_string(APPLICATION_ID) +
                          "; PRAGMA user_version = " + std::to_string(SCHEMA_VERSION) + "; COMMIT;";
  Result<void> created = ExecStatic(db, sql.c_str());
  if (!created && !sqlite3_get_autocommit(db)) (void)ExecStatic(db, "ROLLBACK");
  return created;
}

}  // namespace

Result<std::unique_ptr<PrefDatabase>> PrefDatabase::Open(const std::filesystem::path& file, bool alone) {
  std::unique_ptr<PrefDatabase> database(new PrefDatabase());
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE;
  if (const int rc = sqlite3_open_v2(file.c_str(), &database->db_, flags, nullptr); rc != SQLITE_OK) {
    return Error{"cannot open " + file.string() + ": " +
                 (database->db_ ? ErrorText(database->db_) : std::string(sqlite3_errstr(rc)))};
  }
  sqlite3* db = database->db_;
  sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
  database->heldAlone_ = alone;
  if (alone) (void)ExecStatic(db, "PRAGMA locking_mode = EXCLUSIVE");

  // Durability. WAL: a commit is one append to the -wal file, readers never block it, and a
  // kill at any point leaves the old or the new state. synchronous = NORMAL: in WAL mode the
  // commit's frames are handed to the kernel with write() before sqlite3_step returns, and a
  // killed process cannot take back what the kernel holds, so every write that returned
  // survives SIGKILL. Only a power cut or an OS crash can drop the last few commits (never
  // corrupting the file); FULL would add an fsync per write, milliseconds of stall on phone
  // flash for a guarantee a preference file does not need. Should the file system refuse
  // WAL (no shared memory), a rollback journal under NORMAL could be corrupted by a power
  // cut, so FULL is used there.
  const QueryOutcome mode = QueryColumn(db, "PRAGMA journal_mode = WAL");
  if (mode.resultCode != SQLITE_OK && !alone && IsSharedMemoryFailure(mode.resultCode)) {
    database.reset();
    return Open(file, true);
  }
  if (mode.resultCode != SQLITE_OK) {
    return Error{"cannot set the journal mode of " + file.string() + ": " + mode.error};
  }
  database->usesWal_ = !mode.rows.empty() && mode.rows[0] == "wal";
  // The store checkpoints by itself (JournalFull, StartFreshJournal), so every new journal starts
  // with its own write of no consequence; SQLite's automatic checkpoint would start one inside a
  // player's write. The hook replaces that checkpoint and counts the journal's pages.
  if (database->usesWal_) {
    sqlite3_wal_hook(
        db,
        [](void* pages, sqlite3*, const char*, int count) {
          *static_cast<int*>(pages) = count;
          return SQLITE_OK;
        },
        &database->journalPages_);
  }
  if (auto sync = ExecStatic(db, database->usesWal_ ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL");
      !sync) {
    return Error{sync.ErrorMessage()};
  }
  // The game never runs untrusted SQL; this keeps a tampered file's schema from calling functions.
  (void)ExecStatic(db, "PRAGMA trusted_schema = OFF");

  const QueryOutcome table = QueryColumn(db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'");
  if (table.resultCode != SQLITE_OK) return Error{"cannot read " + file.string() + ": " + table.error};
  if (table.rows.empty()) {
    if (auto created = CreateTable(db); !created) {
      return Error{"cannot create the table in " + file.string() + ": " + created.ErrorMessage()};
    }
  }
  if (auto prepared = database->Prepare(); !prepared) return Error{prepared.ErrorMessage()};
  return database;
}

PrefDatabase::~PrefDatabase() {
  // Statements must be finalized before the connection closes (and checkpoints).
  for (Statement* statement :
       {&put_, &remove_, &removeAll_, &begin_, &commit_, &rollback_, &savepoint_, &release_, &rollbackTo_}) {
    *statement = Statement();
  }
  sqlite3_close(db_);
}

Result<void> PrefDatabase::Prepare() {
  struct Entry {
    Statement* statement;
    const char* sql;
  };
  const Entry entries[] = {
      {&put_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"},
      {&remove_, "DELETE FROM prefs WHERE key = ?1"},
      {&removeAll_, "DELETE FROM prefs"},
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
      {&savepoint_, "SAVEPOINT nested"},
      {&release_, "RELEASE nested"},
      {&rollbackTo_, "ROLLBACK TO nested"},
  };
  for (const Entry& entry : entries) {
    auto statement = Statement::Prepare(db_, entry.sql);
    if (!statement) return Error{statement.ErrorMessage()};
    *entry.statement = std::move(statement).Value();
  }
  return {};
}

Result<void> PrefDatabase::EmptyJournal() {
  if (!usesWal_) return {};
  journalPages_ = 0;
  return ExecStatic(db_, "PRAGMA wal_checkpoint(TRUNCATE)");
}

Result<void> PrefDatabase::BeginJournal() {
  if (!usesWal_) return {};
  const std::string rewrite = "PRAGMA user_version = " + std::to_string(SCHEMA_VERSION);
  return ExecStatic(db_, rewrite.c_str());
}

Result<TableRows> PrefDatabase::Load() { return ReadEntries(db_); }

Result<void> PrefDatabase::Put(std::string_view key, const PrefValue& value) {
  sqlite3_stmt* stmt = put_.Get();
  sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_text(stmt, 2, TypeName(value), -1, SQLITE_STATIC);
  if (const int* i = std::get_if<int>(&value)) {
    sqlite3_bind_int(stmt, 3, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
  } else {
    const std::string& text = std::get<std::string>(value);
    sqlite3_bind_text(stmt, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  return put_.Run();
}

Result<void> PrefDatabase::Remove(std::string_view key) {
  sqlite3_bind_text(remove_.Get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  return remove_.Run();
}

Result<void> PrefDatabase::RemoveAll() { return removeAll_.Run(); }

Result<void> PrefDatabase::ReplaceAll(const PrefMap& entries) {
  if (auto begun = Begin(); !begun) return begun;
  Result<void> written = RemoveAll();
  for (auto it = entries.begin(); written && it != entries.end(); ++it) written = Put(it->first, it->second);
  if (written) written = Commit();
  if (!written) (void)Rollback();
  return written;
}

Result<void> PrefDatabase::Begin() { return begin_.Run(); }

Result<void> PrefDatabase::Commit() { return commit_.Run(); }

Result<void> PrefDatabase::Rollback() {
  if (sqlite3_get_autocommit(db_)) return {};
  return rollback_.Run();
}

Result<void> PrefDatabase::Savepoint() { return savepoint_.Run(); }

Result<void> PrefDatabase::ReleaseSavepoint() { return release_.Run(); }

Result<void> PrefDatabase::RollbackToSavepoint() {
  if (auto back = rollbackTo_.Run(); !back) return back;
  return release_.Run();
}

}  // namespace inkleap::prefs_internal
