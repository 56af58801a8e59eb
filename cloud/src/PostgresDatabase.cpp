// PostgreSQL behind the store through libpqxx. The server keeps nothing of its own, so any number
// of instances can share one database (or a PostgreSQL-compatible distributed one): conflicts the
// engine reports (serialization failures, deadlocks) rerun the transaction, and a broken
// connection is dropped and opened again.

#include <pqxx/pqxx>

#include <chrono>
#include <string>
#include <thread>

#include "ConnectionPool.h"
#include "SqlDatabase.h"

namespace inkleap::cloud {
namespace {

// Counts tries, not pauses: the eighth conflict gives up, so at most seven pauses come before it,
// 2, 4, 8 and so on to 128 ms, 254 ms in all.
constexpr int CONFLICT_RETRIES = 8;

// One connection with at most one open transaction: Run needs a Begin before it, and Commit or
// Abort ends it.
class PostgresConnection final : public SqlTransaction {
 public:
  explicit PostgresConnection(const std::string& url) : connection_(url) {}

  pqxx::connection& Connection() { return connection_; }
  void Begin() { work_.emplace(connection_); }
  void Commit() {
    work_->commit();
    work_.reset();
  }
  // Destroying a pqxx::work that was not committed rolls it back.
  void Abort() { work_.reset(); }

  SqlResult Run(std::string_view sql, const std::vector<SqlValue>& params) override {
    std::vector<std::string> texts;
    texts.reserve(params.size());
    for (const SqlValue& value : params) {
      if (const int64_t* number = std::get_if<int64_t>(&value)) {
        texts.push_back(std::to_string(*number));
      } else if (const std::string* text = std::get_if<std::string>(&value)) {
        texts.push_back(*text);
      } else {
        throw std::logic_error("the store binds no NULL values");
      }
    }
    // Every parameter travels as text, numbers included, and the server converts it to the type
    // the statement expects.
    const pqxx::result rows = work_->exec_params(std::string(sql), pqxx::prepare::make_dynamic_params(texts));
    SqlResult result;
    result.changed = static_cast<int64_t>(rows.affected_rows());
    for (const pqxx::row& row : rows) {
      SqlRow out;
      for (const pqxx::field& field : row) {
        // NULL becomes monostate, which keeps it apart from an empty string; other cells arrive as
        // text whatever their column type.
        if (field.is_null()) {
          out.cells.emplace_back(std::monostate{});
        } else {
          out.cells.emplace_back(std::string(field.c_str(), field.size()));
        }
      }
      result.rows.push_back(std::move(out));
    }
    return result;
  }

 private:
  pqxx::connection connection_;
  // Declared after connection_ so that it is destroyed first, since the transaction refers to the
  // connection.
  std::optional<pqxx::work> work_;
};

class PostgresDatabase final : public SqlDatabase {
 public:
  PostgresDatabase(std::string url, int connections)
      : pool_(connections, [url] {
          try {
            return std::make_unique<PostgresConnection>(url);
          } catch (const pqxx::broken_connection& e) {
            throw SqlUnavailable(std::string("postgres: ") + e.what());
          }
        }) {}

  // May call work several times, so work must not leave effects outside the transaction that a
  // rerun would double. The access kind is not used here.
  void Transact(SqlAccess, const std::function<void(SqlTransaction&)>& work) override {
    for (int attempt = 0;; ++attempt) {
      auto connection = pool_.Borrow();
      try {
        connection->Begin();
        try {
          work(*connection);
          connection->Commit();
          return;
        } catch (...) {
          // Ends the transaction before the lease can return the connection to the pool; otherwise
          // the next borrower would find it still open.
          connection->Abort();
          throw;
        }
      } catch (const pqxx::broken_connection& e) {
        connection.Discard();
        // Allows one fresh connection. The counter is shared with conflicts, so a break on any try
        // after the first gives up at once.
        if (attempt + 1 >= 2) throw SqlUnavailable(std::string("postgres: ") + e.what());
      } catch (const pqxx::transaction_rollback& e) {
        // Serialization failure or deadlock: run it again after a short, growing pause.
        if (attempt + 1 >= CONFLICT_RETRIES) throw SqlUnavailable(std::string("postgres: ") + e.what());
        std::this_thread::sleep_for(std::chrono::milliseconds(2 << attempt));
      } catch (const pqxx::sql_error& e) {
        // transaction_rollback derives from sql_error, so its handler has to stay above this one
        // or conflicts would never be rerun.
        throw SqlUnavailable(std::string("postgres: ") + e.what());
      } catch (const pqxx::in_doubt_error& e) {
        // The connection was lost during commit and the outcome is unknown; a rerun might apply
        // the work twice.
        throw SqlUnavailable(std::string("postgres: ") + e.what());
      }
    }
  }

  std::string_view Kind() const override { return "postgres"; }

 private:
  ConnectionPool<PostgresConnection> pool_;
};

}  // namespace

std::unique_ptr<SqlDatabase> OpenPostgres(const std::string& url, int connections) {
  auto database = std::make_unique<PostgresDatabase>(url, connections);
  // The pool opens connections lazily, so this empty transaction forces the first one and an
  // unreachable database is reported at startup.
  database->Transact(SqlAccess::Read, [](SqlTransaction&) {});
  return database;
}

}  // namespace inkleap::cloud
