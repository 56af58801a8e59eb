#pragma once
// The one SQL surface the server's store is written against, served by SQLite or PostgreSQL.
// Statements use $1, $2 … placeholders for every value (nothing from a request is ever pasted into
// SQL), and keep to what both engines — and PostgreSQL-compatible distributed SQL engines — accept:
// plain tables, primary keys and unique indexes, INSERT … ON CONFLICT, no sequences, triggers or
// engine-specific types.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace inkleap::cloud {

// One bound value or one result cell.
using SqlValue = std::variant<std::monostate, int64_t, std::string>;

struct SqlRow {
  std::vector<SqlValue> cells;

  int64_t Int(size_t column) const;
  const std::string& Text(size_t column) const;
  bool IsNull(size_t column) const { return std::holds_alternative<std::monostate>(cells.at(column)); }
};

// What a statement gives back: its rows, and how many rows it changed.
struct SqlResult {
  std::vector<SqlRow> rows;
  int64_t changed = 0;
};

// The database could not be reached or refused to work (not a fault of the request).
class SqlUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One connection, inside a transaction the database opened for it.
class SqlTransaction {
 public:
  virtual ~SqlTransaction() = default;
  virtual SqlResult Run(std::string_view sql, const std::vector<SqlValue>& params = {}) = 0;
};

// Whether a transaction only reads (SQLite then lets it run beside a writer).
enum class SqlAccess { Read, Write };

class SqlDatabase {
 public:
  virtual ~SqlDatabase() = default;

  // Runs `work` in one transaction that commits when it returns and rolls back when it throws. A
  // transaction the engine aborts for a conflict (a busy SQLite file, a serialization failure) is
  // run again from the start, a few times; `work` must therefore only touch the database.
  virtual void Transact(SqlAccess access, const std::function<void(SqlTransaction&)>& work) = 0;
  // "sqlite" or "postgres".
  virtual std::string_view Kind() const = 0;
};

// SQLite in `file` (WAL, full synchronisation), with up to `connections` open at once.
std::unique_ptr<SqlDatabase> OpenSqlite(const std::string& file, int connections);
// PostgreSQL at `url` (a libpq connection string or URI), with up to `connections` open at once.
std::unique_ptr<SqlDatabase> OpenPostgres(const std::string& url, int connections);

}  // namespace inkleap::cloud
