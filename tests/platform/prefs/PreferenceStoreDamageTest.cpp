/*
 * Feeds the store files that are broken in different ways and checks how opening recovers. Each
 * case damages a path in its own scratch directory, and opening it must log one line, move the bad
 * bytes aside unchanged and leave an empty, usable store. A second open must then be silent, which
 * shows that the replacement is sound. The last test covers how a free name is picked for the
 * moved file.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "platform/prefs/PrefFileCheck_internal.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/PrefsTestSupport.h"

namespace inkleap {
namespace {

namespace fs = std::filesystem;
using test::LogCapture;
using test::OpenStore;
using test::ReadBytes;
using test::ScratchDirectory;
using test::WriteBytes;

// Writes a real store with enough rows to span several pages, then closes it.
void WriteFullStore(const fs::path& file) {
  auto store = OpenStore(file);
  ASSERT_TRUE(store);
  store->Transaction([&] {
    // The values alone take 400 * 40 = 16,000 bytes, more than the 12,288 that the page boundary
    // case keeps, so that cut is sure to lose data.
    for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(40, 'a' + i % 26));
  });
}

// True for "prefs.sqlite3.damaged-YYYYMMDD-HHMMSS" (digits where the stamp goes).
bool IsMovedName(const std::string& name) {
  const std::string prefix = "prefs.sqlite3.damaged-";
  const std::string stamp = "dddddddd-dddddd";
  // Comparing the length first keeps the indexing below in range and rejects companions such as a
  // name ending in -wal.
  if (name.size() != prefix.size() + stamp.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
  for (size_t i = 0; i < stamp.size(); ++i) {
    const char c = name[prefix.size() + i];
    // A 'd' in the pattern stands for one digit and anything else must match exactly. The cast is
    // needed because isdigit is undefined for negative char values.
    if (stamp[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(c)) : c != stamp[i]) return false;
  }
  return true;
}

void Truncate(const fs::path& file, std::uintmax_t size) { fs::resize_file(file, size); }

struct DamageCase {
  const char* name;
  std::function<void(const fs::path&)> damage;  // leaves a bad file at the path
  const char* reason;                           // a piece of the log line naming what is wrong
  bool withWal = false;                         // a -wal file lies beside it too
};

const std::vector<DamageCase>& DamageCases() {
  static const std::vector<DamageCase> cases = {
      {"text file", [](const fs::path& file) { WriteBytes(file, "volume=0.8\nname=Ada\n"); }, "not a SQLite database"},
      {"text file with a -wal",
       [](const fs::path& file) {
         WriteBytes(file, "{\"coins\": 10}");
         WriteBytes(fs::path(file.string() + "-wal"), "left over");
       },
       "not a SQLite database", true},
      {"empty file whose -wal holds data",
       [](const fs::path& file) {
         WriteBytes(file, "");
         WriteBytes(fs::path(file.string() + "-wal"), std::string(4096, 'w'));
       },
       "empty, but its -wal file holds 4096 bytes", true},
      {"truncated inside a page",
       [](const fs::path& file) {
         WriteFullStore(file);
         // Half of a whole number of 4096-byte pages plus 100 never ends on a page boundary: 8
         // pages give 16,384 + 100 = 16,484, which is 4 pages and 100 bytes.
         Truncate(file, fs::file_size(file) / 2 + 100);
       },
       "truncated"},
      {"truncated at a page boundary",
       [](const fs::path& file) {
         WriteFullStore(file);
         // Three whole 4096-byte pages remain, so the size divides evenly and the expected
         // complaint comes from the integrity check instead.
         Truncate(file, 4096 * 3);
       },
       "integrity check failed"},
      {"shorter than a page",
       [](const fs::path& file) {
         WriteFullStore(file);
         // 300 bytes still include SQLite's 100-byte header, so the file is recognisable as a
         // database and is reported as truncated, not as foreign text.
         Truncate(file, 300);
       },
       "truncated to 300 bytes"},
      {"foreign schema",
       [](const fs::path& file) { test::RunSql(file, "CREATE TABLE scores (id INTEGER PRIMARY KEY, name TEXT);"); },
       "not an Inkleap preference file"},
      {"our table with a bad row",
       [](const fs::path& file) {
         WriteFullStore(file);
         // The database itself stays well formed; just the type column and the stored value
         // disagree, so this one row condemns the whole file.
         test::RunSql(file, "INSERT INTO prefs VALUES ('coins', 'int', 'many');");
       },
       "row 'coins' is typed 'int' but holds a text value"},
  };
  return cases;
}

TEST(PreferenceStoreDamage, DamagedFileIsReportedMovedAsideAndReplacedByAFreshStore) {
  for (const DamageCase& testCase : DamageCases()) {
    SCOPED_TRACE(testCase.name);
    ScratchDirectory dir;
    const fs::path file = dir / "prefs.sqlite3";
    testCase.damage(file);
    // The bytes have to be read before the store opens, since opening moves the file and puts a
    // new one at the same path.
    const std::string bytes = ReadBytes(file);
    const std::string walBytes = testCase.withWal ? ReadBytes(file.string() + "-wal") : "";

    LogCapture log;
    auto store = OpenStore(file);
    ASSERT_TRUE(store);
    ASSERT_EQ(log.Lines().size(), 1u);
    const std::string& line = log.Lines()[0];
    EXPECT_NE(line.find(file.string()), std::string::npos) << line;
    EXPECT_NE(line.find(testCase.reason), std::string::npos) << line;

    std::vector<fs::path> moved;
    for (const auto& item : fs::directory_iterator(dir.Path())) {
      // The match is exact, so a moved -wal file is not counted and the total stays 1 in those
      // cases as well.
      if (IsMovedName(item.path().filename().string())) moved.push_back(item.path());
    }
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_NE(line.find(moved[0].string()), std::string::npos) << line;
    EXPECT_EQ(ReadBytes(moved[0]), bytes);
    EXPECT_EQ(fs::exists(moved[0].string() + "-wal"), testCase.withWal);
    if (testCase.withWal) {
      EXPECT_EQ(ReadBytes(moved[0].string() + "-wal"), walBytes);
    }
    EXPECT_FALSE(fs::exists(moved[0].string() + "-shm"));

    EXPECT_TRUE(store->Entries().empty());
    store->SetInt("coins", 3);
    // Closing first makes the next open read the value from disk.
    store.reset();
    LogCapture reopenLog;
    auto reopened = OpenStore(file);
    ASSERT_TRUE(reopened);
    EXPECT_TRUE(reopenLog.Lines().empty());
    EXPECT_EQ(reopened->GetInt("coins"), 3);
  }
}

TEST(PreferenceStoreDamage, MovedNameCountsUpWhileTaken) {
  ScratchDirectory dir;
  const fs::path file = dir / "prefs.sqlite3";
  // A fixed time gives every call the same stamp, so the names can differ in their suffix alone.
  const std::time_t when = 1700000000;
  const fs::path first = prefs_internal::DamagedName(file, when);
  EXPECT_TRUE(IsMovedName(first.filename().string())) << first;
  WriteBytes(first, "taken");
  EXPECT_EQ(prefs_internal::DamagedName(file, when), fs::path(first.string() + "-2"));
  // Just the -wal name exists here, with no main file called -2, yet the number is skipped and the
  // result ends in -3.
  WriteBytes(first.string() + "-2-wal", "a companion takes the name too");
  EXPECT_EQ(prefs_internal::DamagedName(file, when), fs::path(first.string() + "-3"));
}

}  // namespace
}  // namespace inkleap
