/*
 * Spoils SQLite preference files in known ways, opens them again and checks what the store
 * reports, keeps and replaces. Damage to the file as a whole gets it moved aside under a stamped
 * name, and a working store takes its old path. A bad row or a harmless change of the schema
 * leaves the file where it is. Values computed from their keys let the tests check whatever rows
 * survive, without knowing beforehand which ones will.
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

// 400 values of 40 characters are 16,000 bytes before keys and overhead, nearly four pages of 4096
// bytes; the broken page test asks for at least five pages in the file.
constexpr int FULL_STORE_ROWS = 400;

// The value WriteFullStore stores at "keyN".
std::string FullStoreValue(const std::string& key) {
  // "key27" gives 27 % 26 = 1, so forty times 'b'. A key without digits after its first three
  // characters makes std::stoi throw.
  return std::string(40, static_cast<char>('a' + std::stoi(key.substr(3)) % 26));
}

// Writes a real store with enough rows to span several pages, then closes it.
void WriteFullStore(const fs::path& file) {
  // The store closes when this function returns, so callers can change the file's bytes with no
  // connection open. A failed ASSERT leaves only this helper, not the calling test.
  auto store = OpenStore(file);
  ASSERT_TRUE(store);
  store->Transaction([&] {
    for (int i = 0; i < FULL_STORE_ROWS; ++i) {
      const std::string key = "key" + std::to_string(i);
      store->SetString(key, FullStoreValue(key));
    }
  });
}

// True for "prefs.sqlite3.damaged-YYYYMMDD-HHMMSS" (digits where the stamp goes).
bool IsMovedName(const std::string& name) {
  const std::string prefix = "prefs.sqlite3.damaged-";
  const std::string stamp = "dddddddd-dddddd";
  // The exact length keeps the index below in range, and it turns away companions ending in -wal
  // and counted names ending in -2.
  if (name.size() != prefix.size() + stamp.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
  for (size_t i = 0; i < stamp.size(); ++i) {
    // The cast below matters because isdigit is undefined for a negative char.
    const char c = name[prefix.size() + i];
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
         // With 4096-byte pages, half the file is a multiple of 2048, so the extra 100 bytes keep
         // the cut off a page edge: ten pages give 20480 + 100.
         Truncate(file, fs::file_size(file) / 2 + 100);
       },
       "truncated"},
      {"truncated at a page boundary",
       [](const fs::path& file) {
         WriteFullStore(file);
         // Three whole pages remain, so no partial page gives the cut away and the integrity check
         // has to find it.
         Truncate(file, 4096 * 3);
       },
       "integrity check failed"},
      {"shorter than a page",
       [](const fs::path& file) {
         WriteFullStore(file);
         // 300 bytes keep SQLite's 100-byte file header but not the rest of the first page.
         Truncate(file, 300);
       },
       "truncated to 300 bytes"},
      {"foreign schema",
       [](const fs::path& file) { test::RunSql(file, "CREATE TABLE scores (id INTEGER PRIMARY KEY, name TEXT);"); },
       "not an Inkleap preference file"},
  };
  return cases;
}

TEST(PreferenceStoreDamage, DamagedFileIsReportedMovedAsideAndReplacedByAFreshStore) {
  for (const DamageCase& testCase : DamageCases()) {
    SCOPED_TRACE(testCase.name);
    ScratchDirectory dir;
    const fs::path file = dir / "prefs.sqlite3";
    testCase.damage(file);
    // Read before the open, which moves the file, to show later that the moved copy is unchanged
    // byte for byte.
    const std::string bytes = ReadBytes(file);
    const std::string walBytes = testCase.withWal ? ReadBytes(file.string() + "-wal") : "";

    // Starts after the damage, because WriteFullStore opens a store of its own whose log lines
    // must not count here.
    LogCapture log;
    auto store = OpenStore(file);
    ASSERT_TRUE(store);
    ASSERT_EQ(log.Lines().size(), 1u);
    const std::string& line = log.Lines()[0];
    EXPECT_NE(line.find(file.string()), std::string::npos) << line;
    EXPECT_NE(line.find(testCase.reason), std::string::npos) << line;

    std::vector<fs::path> moved;
    for (const auto& item : fs::directory_iterator(dir.Path())) {
      if (IsMovedName(item.path().filename().string())) moved.push_back(item.path());
    }
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_NE(line.find(moved[0].string()), std::string::npos) << line;
    EXPECT_EQ(ReadBytes(moved[0]), bytes);
    // SQLite finds a -wal by its database's name, so one left behind would lie beside the fresh
    // store.
    EXPECT_EQ(fs::exists(moved[0].string() + "-wal"), testCase.withWal);
    if (testCase.withWal) {
      EXPECT_EQ(ReadBytes(moved[0].string() + "-wal"), walBytes);
    }
    EXPECT_FALSE(fs::exists(moved[0].string() + "-shm"));

    // Whatever is still readable of a damaged store of ours is kept, value for value.
    for (const PrefEntry& entry : store->Entries()) {
      // The loop may run zero times, as a text file has no rows to save; how much must survive is
      // checked in the broken page test.
      EXPECT_EQ(entry, (PrefEntry{.key = entry.key, .type = PrefEntry::Type::String, .stringValue = FullStoreValue(entry.key)}));
    }
    store->SetInt("coins", 3);
    // Closes the store so that the next open reads from disk; its empty log shows that the
    // replacement is not reported as damaged again.
    store.reset();
    LogCapture reopenLog;
    auto reopened = OpenStore(file);
    ASSERT_TRUE(reopened);
    EXPECT_TRUE(reopenLog.Lines().empty());
    EXPECT_EQ(reopened->GetInt("coins"), 3);
  }
}

TEST(PreferenceStoreDamage, ABadRowReadsAsItsDefaultAndTheOtherRowsStay) {
  struct RowCase {
    const char* name;
    const char* sql;      // puts the bad row for "coins" in place
    const char* problem;  // a piece of the log line
  };
  // 4294967296 is 2 to the power 32, too large for a 32-bit int; keeping just its low 32 bits
  // would quietly give 0.
  const RowCase cases[] = {
      {"text in an int row", "UPDATE prefs SET value = 'abc' WHERE key = 'coins'", "typed 'int' but holds a text"},
      {"blob in an int row", "UPDATE prefs SET value = x'0102' WHERE key = 'coins'", "holds a blob"},
      {"int out of range", "UPDATE prefs SET value = 4294967296 WHERE key = 'coins'", "out-of-range int 4294967296"},
      {"unknown type", "UPDATE prefs SET type = 'inu' WHERE key = 'coins'", "typed 'inu'"},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDirectory dir;
    const fs::path file = dir / "prefs.sqlite3";
    {
      auto store = OpenStore(file);
      ASSERT_TRUE(store);
      store->SetInt("coins", 350);
      store->SetInt("Finish_Level1", 1);
      store->SetString("pen", "blue");
    }
    test::RunSql(file, std::string("PRAGMA ignore_check_constraints = ON; ") + c.sql);
    LogCapture log;
    auto store = OpenStore(file);
    ASSERT_TRUE(store);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("row 'coins'"), std::string::npos) << log.Lines()[0];
    EXPECT_NE(log.Lines()[0].find(c.problem), std::string::npos) << log.Lines()[0];
    // The default 200 differs from both the stored 350 and a plain 0, so it can only come from the
    // caller.
    EXPECT_EQ(store->GetInt("coins", 200), 200);
    EXPECT_EQ(store->GetInt("Finish_Level1"), 1);
    EXPECT_EQ(store->GetString("pen"), "blue");
    for (const auto& item : fs::directory_iterator(dir.Path())) EXPECT_FALSE(IsMovedName(item.path().filename().string()));
    // Writing the key again repairs its row, and the new value survives a reopen.
    store->SetInt("coins", 10);
    store.reset();
    EXPECT_EQ(OpenStore(file)->GetInt("coins"), 10);
  }
}

TEST(PreferenceStoreDamage, ABrokenPageCostsOnlyTheValuesOnIt) {
  ScratchDirectory dir;
  const fs::path file = dir / "prefs.sqlite3";
  WriteFullStore(file);
  const std::uintmax_t pages = fs::file_size(file) / 4096;
  // Five pages or more put the index pages / 2 at 2 or higher, away from the first page, which
  // holds the file header and the schema.
  ASSERT_GE(pages, 5u);
  // Scribbles over the header of a leaf page in the middle of the table.
  std::string bytes = ReadBytes(file);
  // The division rounds down, so nine pages give index 4 and byte 16384, the very start of a page.
  std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(4096 * (pages / 2)), 12, '\xff');
  WriteBytes(file, bytes);
  LogCapture log;
  auto store = OpenStore(file);
  ASSERT_TRUE(store);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("values still readable from it"), std::string::npos) << log.Lines()[0];
  const std::vector<PrefEntry> kept = store->Entries();
  // 400 * 2 / 3 is 266, so up to 134 rows may be lost with the page.
  EXPECT_GE(kept.size(), static_cast<size_t>(FULL_STORE_ROWS) * 2 / 3);
  for (const PrefEntry& entry : kept) EXPECT_EQ(entry.stringValue, FullStoreValue(entry.key)) << entry.key;
}

TEST(PreferenceStoreDamage, AColumnNameFlippedToAnotherCaseIsTheSameColumn) {
  ScratchDirectory dir;
  const fs::path file = dir / "prefs.sqlite3";
  // The temporary store closes at the end of this statement, before the SQL below touches the
  // file.
  OpenStore(file)->SetInt("Finish_Level1", 1);
  // One bit turns "type" into "tyPe" in the schema's text.
  test::RunSql(file, "PRAGMA writable_schema = ON; "
                     "UPDATE sqlite_schema SET sql = replace(sql, 'type TEXT', 'tyPe TEXT') WHERE name = 'prefs';");
  LogCapture log;
  auto store = OpenStore(file);
  ASSERT_TRUE(store);
  // The streamed Lines()[0] is evaluated only when the check fails, and then a line exists.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
  EXPECT_EQ(store->GetInt("Finish_Level1"), 1);
}

TEST(PreferenceStoreDamage, AWholeNumberInAFloatRowReadsAsThatNumber) {
  ScratchDirectory dir;
  const fs::path file = dir / "prefs.sqlite3";
  OpenStore(file)->SetFloat("Music", 0.5f);
  test::RunSql(file, "UPDATE prefs SET value = 1 WHERE key = 'Music'");
  // SQLite hands back an integer here, which must be converted and not refused as a wrong type;
  // the earlier 0.5 shows that the updated row was read.
  EXPECT_EQ(OpenStore(file)->GetFloat("Music"), 1.0f);
}

TEST(PreferenceStoreDamage, MovedNameCountsUpWhileTaken) {
  ScratchDirectory dir;
  const fs::path file = dir / "prefs.sqlite3";
  // A fixed time makes each call start from the same name, so only the files present change the
  // result.
  const std::time_t when = 1700000000;
  const fs::path first = prefs_internal::DamagedName(file, when);
  EXPECT_TRUE(IsMovedName(first.filename().string())) << first;
  WriteBytes(first, "taken");
  EXPECT_EQ(prefs_internal::DamagedName(file, when), fs::path(first.string() + "-2"));
  // Here "-2" itself is free, yet its -wal exists; reusing the name would pair a moved database
  // with a stranger's log.
  WriteBytes(first.string() + "-2-wal", "a companion takes the name too");
  EXPECT_EQ(prefs_internal::DamagedName(file, when), fs::path(first.string() + "-3"));
}

}  // namespace
}  // namespace inkleap
