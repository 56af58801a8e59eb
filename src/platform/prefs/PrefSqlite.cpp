/*
 * Wraps the SQLite C calls that compile and run statements, describe failures and turn table rows
 * into typed values. Statement keeps a compiled query for repeated use, while QueryColumn
 * compiles, runs and finalizes one in a single call and hands back the result code, which
 * IsDamageCode can classify. ReadEntries walks the table and lets StoreRowValue judge each row, so
 * one bad row does not end the read. SQLite keeps error text per connection, so it is copied
 * before a later call can replace it.
 */
#include "platform/prefs/PrefSqlite_internal.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <utility>

namespace inkleap::prefs_internal {

// The indices follow the order of alternatives in PrefValue, so reordering that variant changes
// the names. StoreRowValue and the table's CHECK expect these same spellings.
const char* TypeName(const PrefValue& value) {
  switch (value.index()) {
    case 0: return "int";
    case 1: return "float";
    default: return "string";
  }
}

// Finalizing a null pointer does nothing, so a default-constructed or moved-from Statement needs
// no test.
Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement::Statement(Statement&& other) noexcept : stmt_(std::exchange(other.stmt_, nullptr)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
  // Without this test, a self-move would finalize the statement and then keep the dangling
  // pointer.
  if (this != &other) {
    sqlite3_finalize(stmt_);
    stmt_ = std::exchange(other.stmt_, nullptr);
  }
  return *this;
}

Result<Statement> Statement::Prepare(sqlite3* db, std::string_view sql) {
  sqlite3_stmt* stmt = nullptr;
  // The length is passed because a string_view need not end in a NUL. The persistent flag tells
  // SQLite that the statement will be kept and reused.
  const int rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                    &stmt, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return Error{"cannot prepare \"" + std::string(sql) + "\": " + ErrorText(db)};
  }
  return Statement(stmt);
}

Result<void> Statement::Run() {
  // Starting at SQLITE_ROW makes the loop step at least once; rows the statement yields are
  // discarded.
  int rc = SQLITE_ROW;
  while (rc == SQLITE_ROW) rc = sqlite3_step(stmt_);
  // The error text must be read before the reset, which may replace it.
  std::string error = rc == SQLITE_DONE ? std::string() : ErrorText(sqlite3_db_handle(stmt_));
  sqlite3_reset(stmt_);
  // A reset alone keeps the bound parameters, and the next run would reuse any that its caller did
  // not bind again.
  sqlite3_clear_bindings(stmt_);
  if (rc != SQLITE_DONE) return Error{std::move(error)};
  return {};
}

std::string ErrorText(sqlite3* db) {
  return std::string(sqlite3_errmsg(db)) + " (code " + std::to_string(sqlite3_extended_errcode(db)) + ")";
}

// Expects an extended result code: the plain SQLITE_IOERR does not match, as it does not tell
// which operation failed.
bool IsSharedMemoryFailure(int resultCode) {
  return resultCode == SQLITE_IOERR_SHMOPEN || resultCode == SQLITE_IOERR_SHMSIZE ||
         resultCode == SQLITE_IOERR_SHMLOCK || resultCode == SQLITE_IOERR_SHMMAP || resultCode == SQLITE_FULL;
}

bool IsDamageCode(int resultCode) {
  // The low byte of an extended code is its primary code: SQLITE_CORRUPT_VTAB is 267, and 267 &
  // 0xff is 11, SQLITE_CORRUPT.
  const int primary = resultCode & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

QueryOutcome QueryColumn(sqlite3* db, std::string_view sql) {
  QueryOutcome outcome;
  sqlite3_stmt* stmt = nullptr;
  outcome.resultCode = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr);
  if (outcome.resultCode == SQLITE_OK) {
    while ((outcome.resultCode = sqlite3_step(stmt)) == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(stmt, 0);
      outcome.rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    // Folds the normal end of stepping into SQLITE_OK, so callers have one success value to test.
    // After a failure, the rows collected so far stay in the outcome.
    if (outcome.resultCode == SQLITE_DONE) outcome.resultCode = SQLITE_OK;
  }
  if (outcome.resultCode != SQLITE_OK) {
    outcome.resultCode = sqlite3_extended_errcode(db);
    outcome.error = ErrorText(db);
  }
  sqlite3_finalize(stmt);
  return outcome;
}

namespace {

// Takes the byte count from SQLite instead of stopping at a NUL, so text with embedded NULs comes
// back whole. A null pointer gives an empty string.
std::string ColumnText(sqlite3_stmt* stmt, int column) {
  const auto* text = static_cast<const char*>(sqlite3_column_blob(stmt, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

// Converts one row's value column into `entry` with the type its type column names;
// returns what is wrong ("" when the row is sound).
std::string StoreRowValue(sqlite3_stmt* stmt, std::string_view type, PrefValue& entry) {
  // The storage class is read before any value is fetched, since a fetch may convert the column
  // and make its type meaningless.
  const int storage = sqlite3_column_type(stmt, 2);
  if (type == "int" && storage == SQLITE_INTEGER) {
    const sqlite3_int64 value = sqlite3_column_int64(stmt, 2);
    // SQLite integers have 64 bits. A stored 2147483648 is reported here; a bare cast to a 32-bit
    // int would turn it into -2147483648.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
      return "holds the out-of-range int " + std::to_string(value);
    }
    entry.emplace<int>(static_cast<int>(value));
  } else if (type == "float" && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
    // A whole number written into a float row by hand reads as that number.
    entry.emplace<float>(static_cast<float>(sqlite3_column_double(stmt, 2)));
  } else if (type == "float" && storage == SQLITE_NULL) {
    entry.emplace<float>(std::numeric_limits<float>::quiet_NaN());  // SQLite stores a NaN as NULL
  } else if (type == "string" && storage == SQLITE_TEXT) {
    entry.emplace<std::string>(ColumnText(stmt, 2));
  } else {
    // Indexed by SQLite's storage codes, which run from 1 (integer) to 5 (null); slot 0 is filler.
    // An "int" row holding text yields "is typed 'int' but holds a text value".
    static constexpr const char* STORAGE_NAMES[] = {"?", "an integer", "a real", "a text", "a blob", "a null"};
    return "is typed '" + std::string(type) + "' but holds " + STORAGE_NAMES[storage] + " value";
  }
  return "";
}

}  // namespace

Result<TableRows> ReadEntries(sqlite3* db, TableRows* salvaged, bool backwards) {
  auto select = Statement::Prepare(db, backwards ? "SELECT key, type, value FROM prefs ORDER BY key DESC"
                                                 : "SELECT key, type, value FROM prefs");
  if (!select) return Error{select.ErrorMessage()};
  sqlite3_stmt* stmt = select->Get();
  TableRows rows;
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    std::string key = ColumnText(stmt, 0);
    PrefValue value;
    if (std::string wrong = StoreRowValue(stmt, ColumnText(stmt, 1), value); !wrong.empty()) {
      rows.badRows.push_back({std::move(key), std::move(wrong)});
    } else {
      rows.entries.insert_or_assign(std::move(key), std::move(value));
    }
  }
  if (rc != SQLITE_DONE) {
    std::string error = "cannot read the table: " + ErrorText(db);
    // If the fault comes after three good rows, the caller's salvaged receives those three, along
    // with any bad rows met. On success it is left untouched.
    if (salvaged) *salvaged = std::move(rows);
    return Error{std::move(error)};
  }
  return rows;
}

}  // namespace inkleap::prefs_internal
