/*
 * Exercises the preference store through its public calls, mostly by writing, closing the store
 * and reopening the same file, so that both the values in memory and the stored rows are checked.
 * Later tests make transactions throw, hold the write lock from a second connection, limit the
 * file size in a forked child and delete the data directory under an open store. Expected lists
 * are written in key order because Entries() is compared with them directly. Reopening comes after
 * the inner scope has destroyed the first store, whose closing is part of what is tested.
 */
#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

#include "platform/prefs/PrefsTestSupport.h"

namespace inkleap {
namespace {

using test::LogCapture;
using test::OpenStore;
using test::ScratchDirectory;

PrefEntry IntEntry(std::string key, int value) {
  return {.key = std::move(key), .type = PrefEntry::Type::Int, .intValue = value};
}

PrefEntry FloatEntry(std::string key, float value) {
  return {.key = std::move(key), .type = PrefEntry::Type::Float, .floatValue = value};
}

PrefEntry StringEntry(std::string key, std::string value) {
  return {.key = std::move(key), .type = PrefEntry::Type::String, .stringValue = std::move(value)};
}

// Stores an entry through the typed setter its type calls for.
void Store(PreferenceStore& store, const PrefEntry& entry) {
  switch (entry.type) {
    case PrefEntry::Type::Int: store.SetInt(entry.key, entry.intValue); break;
    case PrefEntry::Type::Float: store.SetFloat(entry.key, entry.floatValue); break;
    case PrefEntry::Type::String: store.SetString(entry.key, entry.stringValue); break;
  }
}

// The typed getter of the entry's type returns its value; the other two return their defaults.
void ExpectReads(const PreferenceStore& store, const PrefEntry& entry) {
  SCOPED_TRACE(entry.key);
  // These defaults differ from the values the tests store, so a getter that wrongly falls back to
  // its default, or wrongly converts another type, shows up.
  constexpr int INT_DEFAULT = -99;
  constexpr float FLOAT_DEFAULT = -9.5f;
  const std::string stringDefault = "default";
  EXPECT_TRUE(store.HasKey(entry.key));
  const bool isInt = entry.type == PrefEntry::Type::Int;
  const bool isFloat = entry.type == PrefEntry::Type::Float;
  const bool isString = entry.type == PrefEntry::Type::String;
  EXPECT_EQ(store.GetInt(entry.key, INT_DEFAULT), isInt ? entry.intValue : INT_DEFAULT);
  EXPECT_EQ(store.GetFloat(entry.key, FLOAT_DEFAULT), isFloat ? entry.floatValue : FLOAT_DEFAULT);
  EXPECT_EQ(store.GetString(entry.key, stringDefault), isString ? entry.stringValue : stringDefault);
}

// Values at the edges of each type, plus text that would break SQL built by pasting strings
// together. The empty string must still count as a stored key, and the non-ASCII key and the line
// break must come back unchanged.
const std::vector<PrefEntry>& TypedEntries() {
  static const std::vector<PrefEntry> entries = {
      IntEntry("coins", 1250),
      IntEntry("lowest", std::numeric_limits<int>::min()),
      IntEntry("highest", std::numeric_limits<int>::max()),
      FloatEntry("musicVolume", 0.75f),
      FloatEntry("negativeZero", -0.0f),
      FloatEntry("infinity", std::numeric_limits<float>::infinity()),
      FloatEntry("tiny", std::numeric_limits<float>::denorm_min()),
      StringEntry("playerName", "Ada"),
      StringEntry("emptyText", ""),
      StringEntry("quoted", "'); DROP TABLE prefs; --"),
      StringEntry("名前 ünï", "✏ ink \"line\"\nsecond line"),
      IntEntry("key'with\";--", 3),
  };
  return entries;
}

// Takes a copy, so the shared static list keeps its order. std::string compares bytes as unsigned,
// which puts capitals before small letters and UTF-8 keys after ASCII ones.
std::vector<PrefEntry> SortedByKey(std::vector<PrefEntry> entries) {
  std::sort(entries.begin(), entries.end(), [](const PrefEntry& a, const PrefEntry& b) { return a.key < b.key; });
  return entries;
}

TEST(PreferenceStore, TypedValuesReadBackAndSurviveReopen) {
  ScratchDirectory dir;
  // The test does not create the parent directories; opening the store has to.
  const auto file = dir / "nested/data/prefs.sqlite3";
  {
    auto store = OpenStore(file);
    ASSERT_TRUE(store);
    for (const PrefEntry& entry : TypedEntries()) Store(*store, entry);
    for (const PrefEntry& entry : TypedEntries()) ExpectReads(*store, entry);
    EXPECT_EQ(store->Entries(), SortedByKey(TypedEntries()));
  }
  auto reopened = OpenStore(file);
  ASSERT_TRUE(reopened);
  for (const PrefEntry& entry : TypedEntries()) ExpectReads(*reopened, entry);
  EXPECT_EQ(reopened->Entries(), SortedByKey(TypedEntries()));
  // -0.0f == 0.0f holds, so the comparisons above cannot see a lost sign. The default of 1 is
  // positive, so a missing key fails here too.
  EXPECT_TRUE(std::signbit(reopened->GetFloat("negativeZero", 1)));
}

TEST(PreferenceStore, MissingKeysReadAsDefaults) {
  ScratchDirectory dir;
  auto store = OpenStore(dir / "prefs.sqlite3");
  ASSERT_TRUE(store);
  EXPECT_FALSE(store->HasKey("missing"));
  EXPECT_EQ(store->GetInt("missing"), 0);
  EXPECT_EQ(store->GetInt("missing", 7), 7);
  EXPECT_EQ(store->GetFloat("missing"), 0.0f);
  EXPECT_EQ(store->GetFloat("missing", 2.5f), 2.5f);
  EXPECT_EQ(store->GetString("missing"), "");
  EXPECT_EQ(store->GetString("missing", "none"), "none");
}

TEST(PreferenceStore, SettingAnotherTypeReplacesTheValue) {
  ScratchDirectory dir;
  const auto file = dir / "prefs.sqlite3";
  {
    auto store = OpenStore(file);
    ASSERT_TRUE(store);
    store->SetString("volume", "loud");
    store->SetFloat("volume", 0.5f);
    store->SetInt("volume", 3);
    store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ExpectReads(*store, IntEntry("volume", 3));
  }
  auto reopened = OpenStore(file);
  ASSERT_TRUE(reopened);
  ExpectReads(*reopened, IntEntry("volume", 3));
  // NaN is unequal even to itself, so ExpectReads cannot check it. The default of 1 makes a lost
  // value visible, and the read after reopening matters because SQLite turns a NaN bound as a
  // double into NULL.
  EXPECT_TRUE(std::isnan(reopened->GetFloat("nan", 1)));
  // Three writes of different types to "volume" must leave one row, which makes two with "nan".
  EXPECT_EQ(reopened->Entries().size(), 2u);
}

TEST(PreferenceStore, DeleteKeyAndDeleteAllLastAcrossReopen) {
  ScratchDirectory dir;
  const auto file = dir / "prefs.sqlite3";
  {
    auto store = OpenStore(file);
    ASSERT_TRUE(store);
    store->SetInt("a", 1);
    store->SetFloat("b", 2);
    store->SetString("c", "3");
    store->DeleteKey("b");
    // Deleting an absent key must be harmless: the rows expected after reopening are just "a" and
    // "c".
    store->DeleteKey("never stored");
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->GetFloat("b", -1), -1);
  }
  {
    auto store = OpenStore(file);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->Entries(), (std::vector<PrefEntry>{IntEntry("a", 1), StringEntry("c", "3")}));
    // These rows were loaded from the file, not set through this store object, so DeleteAll has to
    // clear what an earlier session saved.
    store->DeleteAll();
    EXPECT_TRUE(store->Entries().empty());
    EXPECT_FALSE(store->HasKey("a"));
    store->SetInt("afterwards", 5);
  }
  auto reopened = OpenStore(file);
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->Entries(), std::vector<PrefEntry>{IntEntry("afterwards", 5)});
}

TEST(PreferenceStore, TransactionStoresEveryChangeTogether) {
  ScratchDirectory dir;
  const auto file = dir / "prefs.sqlite3";
  {
    auto store = OpenStore(file);
    ASSERT_TRUE(store);
    store->SetInt("stale", 1);
    store->Transaction([&] {
      store->SetInt("level", 12);
      store->SetFloat("bestTime", 31.5f);
      store->Transaction([&] { store->SetString("medals", "gold"); });
      // "stale" was stored before the transaction began, so its absence after reopening shows that
      // the deletion was committed with the other changes.
      store->DeleteKey("stale");
      EXPECT_EQ(store->GetInt("level"), 12);  // reads inside see the change at once
    });
  }
  auto reopened = OpenStore(file);
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->Entries(), (std::vector<PrefEntry>{FloatEntry("bestTime", 31.5f), IntEntry("level", 12),
                                                          StringEntry("medals", "gold")}));
}

TEST(PreferenceStore, ThrowingTransactionStoresNothingAndRestoresMemory) {
  ScratchDirectory dir;
  const auto file = dir / "prefs.sqlite3";
  const std::vector<PrefEntry> before = {IntEntry("coins", 10), StringEntry("name", "Ada")};
  {
    auto store = OpenStore(file);
    ASSERT_TRUE(store);
    for (const PrefEntry& entry : before) Store(*store, entry);
    // Each step needs a different kind of undo: a changed value, a changed type, a deleted key, a
    // new key and a nested transaction that had already returned normally. "coins" changes twice
    // and must go back to 10, the value before the transaction, not to 99.
    EXPECT_THROW(store->Transaction([&] {
      store->SetInt("coins", 99);
      store->SetString("coins", "now text");
      store->DeleteKey("name");
      store->SetFloat("fresh", 1);
      store->Transaction([&] { store->SetInt("inner", 1); });
      throw std::runtime_error("level finish failed");
    }),
                 std::runtime_error);
    EXPECT_EQ(store->Entries(), before);
    EXPECT_THROW(store->Transaction([&] {
      store->DeleteAll();
      throw std::runtime_error("restore failed");
    }),
                 std::runtime_error);
    EXPECT_EQ(store->Entries(), before);
    store->SetInt("afterwards", 1);  // the store goes on working after a rollback
  }
  auto reopened = OpenStore(file);
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->Entries(), (std::vector<PrefEntry>{IntEntry("afterwards", 1), before[0], before[1]}));
}

TEST(PreferenceStore, NestedTransactionThatThrowsUndoesOnlyItsOwnChanges) {
  ScratchDirectory dir;
  const auto file = dir / "prefs.sqlite3";
  {
    auto store = OpenStore(file);
    ASSERT_TRUE(store);
    store->Transaction([&] {
      store->SetInt("outerBefore", 1);
      // The exception is caught inside the outer function, which then returns normally, so the
      // outer transaction still commits.
      try {
        store->Transaction([&] {
          store->SetInt("inner", 2);
          // Undoing this must bring back 1, the outer transaction's own uncommitted value, rather
          // than remove the key or leave 100.
          store->SetInt("outerBefore", 100);
          throw std::runtime_error("inner");
        });
      } catch (const std::runtime_error&) {
      }
      EXPECT_FALSE(store->HasKey("inner"));
      store->SetInt("outerAfter", 3);
    });
  }
  auto reopened = OpenStore(file);
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->Entries(), (std::vector<PrefEntry>{IntEntry("outerAfter", 3), IntEntry("outerBefore", 1)}));
}

TEST(PreferenceStore, FailedWriteKeepsTheValueInMemoryAndSavesItLater) {
  ScratchDirectory dir;
  const auto file = dir / "prefs.sqlite3";
  {
    auto store = OpenStore(file);
    ASSERT_TRUE(store);
    // Another connection (a second copy of the game) holds the write lock.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write. With a WAL
    // journal others can still read, so RawDatabase can look at the file below while the lock is
    // held.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
      LogCapture log;
      store->SetInt("coins", 5);
      store->Transaction([&] {
        store->SetInt("level", 2);
        store->SetString("pen", "blue");
      });
      // One line for the single write and one for the whole transaction. The second counts only
      // the transaction's "level" and "pen", not "coins", which is still waiting.
      ASSERT_EQ(log.Lines().size(), 2u);
      EXPECT_NE(log.Lines()[0].find("cannot save 'coins' to " + file.string()), std::string::npos) << log.Lines()[0];
      EXPECT_NE(log.Lines()[1].find("cannot save 2 keys"), std::string::npos) << log.Lines()[1];
    }
    EXPECT_EQ(store->GetInt("coins"), 5);
    EXPECT_EQ(store->GetString("pen"), "blue");
    // The values just read came from memory; the file itself has no rows yet.
    EXPECT_TRUE(test::RawDatabase(file).Entries().empty());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    LogCapture quiet;
    // With the lock gone this write must succeed without logging. The reopened store must then
    // hold the three values that failed earlier as well.
    store->SetInt("later", 1);
    EXPECT_TRUE(quiet.Lines().empty());
  }
  auto reopened = OpenStore(file);
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->Entries(), (std::vector<PrefEntry>{IntEntry("coins", 5), IntEntry("later", 1),
                                                          IntEntry("level", 2), StringEntry("pen", "blue")}));
}

TEST(PreferenceStore, WritesThatFailOnAFullDiskAreRetriedAtExit) {
  ScratchDirectory dir;
  const auto file = dir / "prefs.sqlite3";
  // The full disk is a file-size limit of one byte, set in a child so the test's own files can
  // grow; the child reports through its exit code.
  const pid_t child = fork();
  if (child == 0) {
    // By default SIGXFSZ ends the process when a write passes the size limit. Ignored, it lets the
    // write fail with an error the store can handle.
    signal(SIGXFSZ, SIG_IGN);
    SetLogSink([](std::string_view) {});
    auto opened = PreferenceStore::Open(file);
    if (!opened) _exit(10);
    std::unique_ptr<PreferenceStore> store = std::move(opened).Value();
    // Written before the limit is set, so the store starts out healthy and only the next write
    // fails.
    store->SetInt("coins", 1);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlim_t room = limit.rlim_cur;
    // Only the soft limit is lowered; the hard limit stays, so the child may raise the soft one
    // again later.
    limit.rlim_cur = 1;
    setrlimit(RLIMIT_FSIZE, &limit);
    store->SetInt("Finish_Level1", 1);  // the level finished while the disk is full
    if (!store->SavesFailing() || store->GetInt("Finish_Level1") != 1) _exit(11);
    if (store->Flush()) _exit(12);  // still full: the retry fails and the value waits
    limit.rlim_cur = room;          // space comes back before exit
    setrlimit(RLIMIT_FSIZE, &limit);
    // _exit runs no destructors, so the store must be destroyed here for its last retry to happen.
    // _exit also keeps the child from running the test program's own exit handlers.
    store.reset();
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  auto reopened = OpenStore(file);
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->Entries(), (std::vector<PrefEntry>{IntEntry("Finish_Level1", 1), IntEntry("coins", 1)}));
}

TEST(PreferenceStore, AStoreOpensOnAFullDiskAndReadsItsValues) {
  ScratchDirectory dir;
  const auto file = dir / "prefs.sqlite3";
  // Creates and closes the store before the fork, so the child finds a complete file. The size
  // limit stops growth but not the reading of existing bytes.
  OpenStore(file)->SetInt("Finish_Level1", 1);
  // No room for the -shm index the WAL journal needs (a one-byte file-size limit, in a child).
  const pid_t child = fork();
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    SetLogSink([](std::string_view) {});
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 1;
    setrlimit(RLIMIT_FSIZE, &limit);
    auto opened = PreferenceStore::Open(file);
    if (!opened) _exit(10);
    // GetInt gives 0 for a missing key, so a store that opens without its values exits with 11.
    _exit(opened.Value()->GetInt("Finish_Level1") == 1 ? 0 : 11);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "10: the store did not open; 11: its value was not read";
}

TEST(PreferenceStore, FileRemovedWhileRunningIsWrittenAgain) {
  ScratchDirectory dir;
  const auto dataDir = dir / "data";
  const auto file = dataDir / "prefs.sqlite3";
  {
    auto store = OpenStore(file);
    ASSERT_TRUE(store);
    store->SetInt("coins", 40);
    // On Linux an open file stays writable after its name is removed, so writes could go on
    // succeeding into a file nobody can open again. The store has to notice this itself.
    std::filesystem::remove_all(dataDir);
    LogCapture log;
    store->SetString("pen", "red");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find(file.string() + " was removed"), std::string::npos) << log.Lines()[0];
  }
  auto reopened = OpenStore(file);
  ASSERT_TRUE(reopened);
  // "coins" was saved only to the removed file, so it can be here only if the store wrote its
  // values from memory again, not just the new "pen".
  EXPECT_EQ(reopened->Entries(), (std::vector<PrefEntry>{IntEntry("coins", 40), StringEntry("pen", "red")}));
}

TEST(PreferenceStore, OpenFailsWhenNoStoreCanBeMade) {
  ScratchDirectory dir;
  // An ordinary file stands where the parent directory should be, so no directory can be created
  // there and Open must return an error that names the path.
  test::WriteBytes(dir / "plainFile", "not a directory");
  auto store = PreferenceStore::Open(dir / "plainFile" / "prefs.sqlite3");
  ASSERT_FALSE(store.Ok());
  EXPECT_NE(store.ErrorMessage().find((dir / "plainFile").string()), std::string::npos) << store.ErrorMessage();
}

}  // namespace
}  // namespace inkleap
