#pragma once
// Helpers for the preference store tests: a scratch directory, a log capture, a raw
// read-only look at a database file, and printing of entries.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "support/TestSupport.h"

namespace inkleap {

namespace test {

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on a database file through its own connection, outside the store.
inline void RunSql(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
  EXPECT_EQ(rc, SQLITE_OK) << sql << ": " << (message ? message : "");
  sqlite3_free(message);
  sqlite3_close(db);
}

// A read-only connection that looks at a store's file the way an outside tool would.
class RawDatabase {
 public:
  explicit RawDatabase(const std::filesystem::path& file) {
    // Read-write but never writing: a read-only connection cannot build the index of a WAL file
    // a killed writer left without one.
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_exec(db_, "PRAGMA query_only = 1", nullptr, nullptr, nullptr);
  }
  ~RawDatabase() { sqlite3_close(db_); }
  RawDatabase(const RawDatabase&) = delete;
  RawDatabase& operator=(const RawDatabase&) = delete;

  // Every line of PRAGMA integrity_check ("ok" when sound), or the error.
  std::string IntegrityCheck() const {
    std::string answer;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &stmt, nullptr) != SQLITE_OK) return sqlite3_errmsg(db_);
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      answer += (answer.empty() ? "" : "; ") + std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    }
    if (rc != SQLITE_DONE) answer += std::string(" error: ") + sqlite3_errmsg(db_);
    sqlite3_finalize(stmt);
    return answer;
  }

  // Every row of the prefs table, sorted by key; none while the table does not exist yet (a
  // writer killed before it made the table has written nothing).
  std::vector<PrefEntry> Entries() const {
    std::vector<PrefEntry> entries;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs ORDER BY key", -1, &stmt, nullptr) != SQLITE_OK) {
      EXPECT_NE(std::string(sqlite3_errmsg(db_)).find("no such table"), std::string::npos) << sqlite3_errmsg(db_);
      return entries;
    }
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
      PrefEntry& entry = entries.emplace_back();
      entry.key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      const std::string type = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
      if (type == "int") {
        entry.intValue = sqlite3_column_int(stmt, 2);
      } else if (type == "float") {
        entry.type = PrefEntry::Type::Float;
        entry.floatValue = static_cast<float>(sqlite3_column_double(stmt, 2));
      } else {
        entry.type = PrefEntry::Type::String;
        entry.stringValue = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
      }
    }
    sqlite3_finalize(stmt);
    return entries;
  }

 private:
  sqlite3* db_ = nullptr;
};

// Opens a store, failing the test when it cannot.
inline std::unique_ptr<PreferenceStore> OpenStore(const std::filesystem::path& file) {
  auto store = PreferenceStore::Open(file);
  EXPECT_TRUE(store.Ok()) << (store.Ok() ? "" : store.ErrorMessage());
  return store.Ok() ? std::move(store).Value() : nullptr;
}

}  // namespace test
}  // namespace inkleap
