#pragma once
// SQLite helpers shared by the preference store's connection and its file check:
// the table layout, a prepared-statement owner, and reading the stored rows.

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace inkleap::prefs_internal {

// One stored value; the alternative is its type.
using PrefValue = std::variant<int, float, std::string>;
// Every stored value by key, in key order (byte order).
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

// Marks a file as ours in the SQLite header (bytes 68..71 spell "INKP").
inline constexpr int APPLICATION_ID = 0x494E4B50;
// How long a connection waits for another one's lock (a second copy of the game) before
// its statement fails; a commit takes well under this, and a frame never stalls longer.
inline constexpr int BUSY_TIMEOUT_MS = 100;
// Version of the table layout; a file with any other version is not read.
inline constexpr int SCHEMA_VERSION = 1;
// The one table. The value column has no declared type, so SQLite keeps each value's
// storage class as bound (INTEGER, REAL, TEXT; NULL for a NaN float).
inline constexpr const char* CREATE_TABLE_SQL =
    "CREATE TABLE prefs ("
    "key TEXT PRIMARY KEY NOT NULL, "
    "type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')), "
    "value"
    ") WITHOUT ROWID";

// The type names stored in the type column.
const char* TypeName(const PrefValue& value);

// Owns a prepared statement for the life of a connection.
class Statement {
 public:
  Statement() = default;
  ~Statement();
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Compiles one SQL statement on the connection.
  static Result<Statement> Prepare(sqlite3* db, std::string_view sql);

  // The compiled statement for binding parameters.
  sqlite3_stmt* Get() const { return stmt_; }

  // Runs the statement to its end with the parameters bound so far, then resets it and
  // clears its bindings, so it holds no lock between uses.
  Result<void> Run();

 private:
  explicit Statement(sqlite3_stmt* stmt) : stmt_(stmt) {}
  sqlite3_stmt* stmt_ = nullptr;
};

// The connection's last error, as "message (code N)".
std::string ErrorText(sqlite3* db);

// True when an SQLite result code says the shared-memory index of a WAL file (-shm) cannot be
// made or grown: a full disk. A connection that holds the file alone keeps that index in memory.
bool IsSharedMemoryFailure(int resultCode);

// True when an SQLite result code means the file's content is broken or not a database,
// as opposed to a failure of the outside world (permissions, locks, I/O).
bool IsDamageCode(int resultCode);

// Outcome of a query run on a connection that may hold a damaged file.
struct QueryOutcome {
  std::vector<std::string> rows;  // the first column of each row, as text
  int resultCode = 0;             // SQLITE_OK when the query ran to its end
  std::string error;              // ErrorText when it did not
};

// Runs a read-only query (a PRAGMA or a SELECT) and collects its first column.
QueryOutcome QueryColumn(sqlite3* db, std::string_view sql);

// A row whose type and value disagree (a row SQLite's CHECK cannot catch, such as an "int"
// holding text, or a bit flipped on the disk): its key and what is wrong.
struct BadRow {
  std::string key;
  std::string problem;
};

// The readable rows of the prefs table, and the bad ones left out.
struct TableRows {
  PrefMap entries;
  std::vector<BadRow> badRows;
};

// Reads every row of the prefs table, leaving out bad rows (each then reads as its key's
// default, and the rows around it stay). Fails only when the table itself cannot be read to
// its end; `salvaged` then holds the rows read before the fault. `backwards` reads in descending
// key order, which reaches the rows after a broken page of a damaged file.
Result<TableRows> ReadEntries(sqlite3* db, TableRows* salvaged = nullptr, bool backwards = false);

}  // namespace inkleap::prefs_internal
