/*
 * Gives each test its own store and the arguments that point a server at it. SetUp picks the store
 * from the test parameter, and the name of the PostgreSQL database, empty for SQLite, later
 * decides how queries are run. Queries read the store directly, not through the server's API.
 */
#include "CloudServerTest.h"

#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "PostgresCluster.h"

namespace inkleap::cloudtest {
namespace {

constexpr const char* TABLES[] = {"accounts", "sessions", "records", "invites", "invite_accepts", "hardest_marks"};

std::string QuerySqlite(const std::string& file, const std::string& sql) {
  sqlite3* db = nullptr;
  std::string out;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    // Waits up to five seconds for a lock, since a server may be writing to the same file.
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(statement, 0);
      out = text ? reinterpret_cast<const char*>(text) : "";
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return out;
}

}  // namespace

void CloudServerTest::SetUp() {
  static std::atomic<int> counter{0};
  // The process id separates test programs running at once, the counter the tests within one: the
  // third test of process 4120 gets "4120_2".
  const std::string unique = std::to_string(::getpid()) + "_" + std::to_string(counter++);
  if (GetParam() == "postgres") {
    PostgresCluster& cluster = SharedPostgres();
    if (!cluster.Running()) GTEST_SKIP() << "no PostgreSQL for this test: " << cluster.Reason();
    postgresDatabase_ = "cloud_" + unique;
    storeArgs_ = {"--postgres", cluster.NewDatabase(postgresDatabase_)};
  } else {
    scratch_ = (std::filesystem::path(::testing::TempDir()) / ("inkleap-cloud-" + unique)).string();
    std::filesystem::remove_all(scratch_);
    storeArgs_ = {"--data", scratch_};
    sqliteFile_ = scratch_ + "/cloud.sqlite3";
  }
}

void CloudServerTest::TearDown() {
  if (!scratch_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(scratch_, ec);
  }
}

std::unique_ptr<CloudProcess> CloudServerTest::StartServer(std::vector<std::string> extra) {
  std::vector<std::string> args = TestServerArgs(storeArgs_);
  args.insert(args.end(), extra.begin(), extra.end());
  auto server = std::make_unique<CloudProcess>(args);
  EXPECT_TRUE(server->Started()) << server->Error();
  return server;
}

int64_t CloudServerTest::QueryNumber(const std::string& sql) {
  const std::string text =
      postgresDatabase_.empty() ? QuerySqlite(sqliteFile_, sql) : SharedPostgres().Query(postgresDatabase_, sql);
  // -1 marks a query that gave no value, so it cannot pass for a count of 0. stoll stops at the
  // newline psql appends.
  return text.empty() ? -1 : std::stoll(text);
}

std::string CloudServerTest::StoredState() {
  std::string state;
  for (const char* table : TABLES) state += std::to_string(QueryNumber(std::string("SELECT COUNT(*) FROM ") + table)) + " ";
  // Row counts miss an overwritten record: going from revision 1 to 2 leaves the count at 1 but
  // raises this sum. COALESCE covers an empty table, where SUM is NULL.
  state += std::to_string(QueryNumber("SELECT COALESCE(SUM(revision), 0) FROM records"));
  return state;
}

}  // namespace inkleap::cloudtest
