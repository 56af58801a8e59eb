/*
 * Checks which write-ahead journal a preference store replays on opening. A journal copied in from
 * another store must be renamed aside with one log line, while the store's own, copied as a kill
 * would leave it, must be replayed silently, even after a checkpoint has started a new one. The
 * tests work on file copies taken while a store is open.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/PrefsTestSupport.h"

namespace inkleap {
namespace {

namespace fs = std::filesystem;
using test::LogCapture;
using test::OpenStore;
using test::ScratchDirectory;

// The store's files as a kill would leave them: copied while the store is open.
void CopyWhileOpen(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  for (const char* name : {"prefs.sqlite3", "prefs.sqlite3-wal", "prefs.sqlite3-journal-id"}) {
    if (fs::exists(from / name)) fs::copy_file(from / name, to / name, fs::copy_options::overwrite_existing);
  }
}

TEST(PreferenceStoreJournal, AJournalFromAnotherStoreIsSetAsideAndNotReplayed) {
  ScratchDirectory dir;
  const fs::path a = dir / "a", b = dir / "b";
  // The temporary store closes at the end of this statement, so its value is settled before the
  // foreign journal arrives.
  OpenStore(a / "prefs.sqlite3")->SetInt("Finish_Level1", 1);
  auto other = OpenStore(b / "prefs.sqlite3");
  other->SetInt("Finish_Level1", 0);
  other->SetInt("TotalCoin", 99);
  // Copied before other closes, because SQLite by default removes the journal when the last
  // connection closes.
  fs::copy_file(b / "prefs.sqlite3-wal", a / "prefs.sqlite3-wal");
  other.reset();

  LogCapture log;
  auto store = OpenStore(a / "prefs.sqlite3");
  ASSERT_TRUE(store);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("prefs.sqlite3-wal does not belong to " + (a / "prefs.sqlite3").string()),
            std::string::npos)
      << log.Lines()[0];
  // The foreign journal holds 0 for this key, so 1 shows that none of it was applied.
  EXPECT_EQ(store->GetInt("Finish_Level1"), 1);
  EXPECT_FALSE(store->HasKey("TotalCoin"));
  size_t setAside = 0;
  for (const auto& item : fs::directory_iterator(a)) {
    setAside += item.path().filename().string().starts_with("prefs.sqlite3-wal.foreign-") ? 1 : 0;
  }
  EXPECT_EQ(setAside, 1u) << "kept, not deleted";
}

TEST(PreferenceStoreJournal, TheStoresOwnJournalIsReplayedAfterAKill) {
  ScratchDirectory dir;
  const fs::path live = dir / "live";
  auto store = OpenStore(live / "prefs.sqlite3");
  ASSERT_TRUE(store);
  for (int i = 0; i < 3; ++i) store->SetInt("TotalCoin", i);
  CopyWhileOpen(live, dir / "killed");
  {
    LogCapture log;
    auto reopened = OpenStore(dir / "killed" / "prefs.sqlite3");
    ASSERT_TRUE(reopened);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
    EXPECT_EQ(reopened->GetInt("TotalCoin"), 2);
  }
  // Killed after the store's own checkpoint started a new journal, with a write in it.
  const fs::path note = live / "prefs.sqlite3-journal-id";
  const std::string before = test::ReadBytes(note);
  int writes = 3;
  while (writes < 5000 && test::ReadBytes(note) == before) store->SetInt("TotalCoin", writes++);
  ASSERT_LT(writes, 5000) << "the journal restarted";
  // The loop left writes one past the last stored value. If it stopped at 1001, this stores 1001
  // and leaves 1002, hence writes - 1 below.
  store->SetInt("TotalCoin", writes++);
  CopyWhileOpen(live, dir / "restarted");
  LogCapture log;
  auto reopened = OpenStore(dir / "restarted" / "prefs.sqlite3");
  ASSERT_TRUE(reopened);
  EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
  EXPECT_EQ(reopened->GetInt("TotalCoin"), writes - 1);
}

}  // namespace
}  // namespace inkleap
