// SQLite behind the store: WAL so readers run beside the one writer, synchronous = FULL so an
// answered write is on disk before the answer leaves, one cached statement per SQL text.

#include <sqlite3.h>

#include <chrono>
#include <string>
#include <thread>
#include <unordered_map>

#include "ConnectionPool.h"
#include "SqlDatabase.h"

namespace inkleap::cloud {
namespace {

constexpr int BUSY_TIMEOUT_MS = 5000;
// Counts attempts in all, the first one included.
constexpr int CONFLICT_RETRIES = 5;

class SqliteError : public std::runtime_error {
 public:
  SqliteError(int code, const std::string& what) : std::runtime_error(what), code_(code) {}
  // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
  // 0xff is 5, SQLITE_BUSY.
  bool Busy() const { return (code_ & 0xff) == SQLITE_BUSY || (code_ & 0xff) == SQLITE_LOCKED; }

 private:
  int code_;
};

class SqliteConnection final : public SqlTransaction {
 public:
  explicit SqliteConnection(const std::string& file) {
    // NOMUTEX leaves out SQLite's own lock on the connection, so two threads must not use one at
    // the same time.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
      // A failed open usually still yields a handle, which holds the message and has to be closed;
      // it is null only when memory ran out.
      const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
      sqlite3_close(db_);
      throw SqlUnavailable("cannot open " + file + ": " + why);
    }
    sqlite3_busy_timeout(db_, BUSY_TIMEOUT_MS);
    Plain("PRAGMA journal_mode = WAL");
    Plain("PRAGMA synchronous = FULL");
  }
  ~SqliteConnection() override {
    // Statements go first, because sqlite3_close refuses to close a connection that still has
    // some.
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(db_);
  }

  void Plain(const char* sql) {
    char* message = nullptr;
    const int code = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
    if (code != SQLITE_OK) {
      const std::string why = message ? message : sqlite3_errstr(code);
      sqlite3_free(message);
      throw SqliteError(code, why);
    }
  }

  SqlResult Run(std::string_view sql, const std::vector<SqlValue>& params) override {
    sqlite3_stmt* statement = Prepare(sql);
    // A cached statement may carry state from its last use: binding needs it reset, and clearing
    // stops an old value from standing in for a parameter not given this time.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    for (size_t i = 0; i < params.size(); ++i) {
      // SQLite treats $1 as a name and numbers parameters by first appearance. In "SET a = $2
      // WHERE b = $1", $2 has index 1 and $1 has index 2, so each index is looked up by name
      // rather than taken from i.
      const std::string name = "$" + std::to_string(i + 1);
      const int index = sqlite3_bind_parameter_index(statement, name.c_str());
      if (index == 0) continue;
      const SqlValue& value = params[i];
      if (const int64_t* number = std::get_if<int64_t>(&value)) {
        sqlite3_bind_int64(statement, index, *number);
      } else if (const std::string* text = std::get_if<std::string>(&value)) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the statement holds no pointer into
        // `params` after this call.
        sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
      } else {
        sqlite3_bind_null(statement, index);
      }
    }
    SqlResult result;
    for (;;) {
      const int code = sqlite3_step(statement);
      if (code == SQLITE_DONE) break;
      if (code != SQLITE_ROW) {
        // Copied before the reset, since later calls on the connection may replace the message.
        const std::string why = sqlite3_errmsg(db_);
        sqlite3_reset(statement);
        throw SqliteError(code, why);
      }
      SqlRow row;
      const int columns = sqlite3_column_count(statement);
      for (int c = 0; c < columns; ++c) {
        switch (sqlite3_column_type(statement, c)) {
          case SQLITE_INTEGER: row.cells.emplace_back(static_cast<int64_t>(sqlite3_column_int64(statement, c))); break;
          case SQLITE_NULL: row.cells.emplace_back(std::monostate{}); break;
          default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
            // The byte count is asked for after the text, so it measures the converted form, and
            // text with zero bytes inside keeps its full length.
            row.cells.emplace_back(std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, c))));
          }
        }
      }
      result.rows.push_back(std::move(row));
    }
    // SQLite counts the last INSERT, UPDATE or DELETE on this connection; a SELECT leaves that
    // number as it was, so it means something only after a write.
    result.changed = sqlite3_changes(db_);
    // Ends the statement's hold on the database while keeping it compiled for the next call.
    sqlite3_reset(statement);
    return result;
  }

 private:
  // Returns the statement compiled for exactly this text, compiling it on first use. The map owns
  // it until the connection closes, so callers reset it but never finalize it.
  sqlite3_stmt* Prepare(std::string_view sql) {
    std::string key(sql);
    if (auto found = statements_.find(key); found != statements_.end()) return found->second;
    sqlite3_stmt* statement = nullptr;
    const int code = sqlite3_prepare_v3(db_, key.c_str(), static_cast<int>(key.size()), SQLITE_PREPARE_PERSISTENT,
                                        &statement, nullptr);
    if (code != SQLITE_OK) throw SqliteError(code, sqlite3_errmsg(db_));
    statements_.emplace(std::move(key), statement);
    return statement;
  }

  sqlite3* db_ = nullptr;
  std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

class SqliteDatabase final : public SqlDatabase {
 public:
  SqliteDatabase(std::string file, int connections)
      : pool_(connections, [file] { return std::make_unique<SqliteConnection>(file); }) {}

  void Transact(SqlAccess access, const std::function<void(SqlTransaction&)>& work) override {
    for (int attempt = 0;; ++attempt) {
      auto connection = pool_.Borrow();
      try {
        // IMMEDIATE takes the write lock at the start, so a rival writer is met here, before
        // `work` has run, and not when a read transaction tries to become a writer.
        connection->Plain(access == SqlAccess::Write ? "BEGIN IMMEDIATE" : "BEGIN");
        try {
          work(*connection);
          connection->Plain("COMMIT");
          return;
        } catch (...) {
          try {
            connection->Plain("ROLLBACK");
          } catch (const SqliteError&) {
            // No transaction left to roll back (SQLite ended it itself).
          }
          // Rethrows what stopped the work, not a failed ROLLBACK. A SqliteError goes to the retry
          // below; any other exception reaches the caller without a second run.
          throw;
        }
      } catch (const SqliteError& e) {
        // Busy attempts 0 to 3 sleep 5, 10, 20 and 40 ms before the next one; the fifth failure,
        // or an error that is not a conflict, becomes SqlUnavailable.
        if (!e.Busy() || attempt + 1 >= CONFLICT_RETRIES) throw SqlUnavailable(std::string("sqlite: ") + e.what());
        std::this_thread::sleep_for(std::chrono::milliseconds(5 << attempt));
      }
    }
  }

  std::string_view Kind() const override { return "sqlite"; }

 private:
  ConnectionPool<SqliteConnection> pool_;
};

}  // namespace

std::unique_ptr<SqlDatabase> OpenSqlite(const std::string& file, int connections) {
  auto database = std::make_unique<SqliteDatabase>(file, connections);
  // Open one connection now, so a bad path is reported at start-up.
  database->Transact(SqlAccess::Read, [](SqlTransaction&) {});
  return database;
}

}  // namespace inkleap::cloud
