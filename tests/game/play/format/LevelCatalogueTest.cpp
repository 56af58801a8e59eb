/*
 * Checks how a folder of level files is listed, searched and loaded. Each test works on a scratch
 * folder filled in SetUp and turned into a catalogue by Scan(). The scan takes in only file names,
 * so a test must write new files before it, while contents are read at the first Load and kept
 * from then on. Failures come back as Result values, and the tests look for the telling part of
 * each message.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "play/format/LevelCatalogue.h"
#include "game/play/format/LevelFixtures.h"

namespace inkleap {
namespace {

namespace fs = std::filesystem;

// A levels folder of its own per test: normal 001-003 (003 broken), hardest 001, no challenge.
class LevelCatalogueTest : public testing::Test {
 protected:
  void SetUp() override {
    // Expected failures would fill the test output with log lines. The previous sink is kept so
    // that TearDown can put it back.
    previous_ = SetLogSink([](std::string_view) {});
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folders.
    root_ = fs::temp_directory_path() / ("inkleap-catalogue-" + std::to_string(::getpid()) + "-" +
                                         testing::UnitTest::GetInstance()->current_test_info()->name());
    // An aborted run may have left a folder of the same name, and its files would be listed as
    // well.
    fs::remove_all(root_);
    minimal_ = test::ReadText(test::FixturePath("minimal.json"));
    test::WriteText(root_ / "normal/001.json", minimal_);
    test::WriteText(root_ / "normal/002.json", test::ReadText(test::FixturePath("full.json")));
    // Cut off after the comma, so it cannot be parsed. The scan must list it all the same.
    test::WriteText(root_ / "normal/003.json", "{\"schemaVersion\": 1,");
    test::WriteText(root_ / "normal/notes.txt", "not a level");
    test::WriteText(root_ / "hardest/001.json", minimal_);
  }
  void TearDown() override {
    fs::remove_all(root_);
    SetLogSink(previous_);
  }

  // A failed scan is reported and gives an empty catalogue, so the calling test never takes a
  // value from an error. ASSERT_TRUE cannot be used here because it returns without a value.
  LevelCatalogue Scan() {
    Result<LevelCatalogue> catalogue = LevelCatalogue::Scan(root_);
    EXPECT_TRUE(catalogue.Ok()) << (catalogue.Ok() ? "" : catalogue.ErrorMessage());
    return catalogue.Ok() ? std::move(catalogue).Value() : LevelCatalogue{};
  }

  fs::path root_;
  std::string minimal_;

 private:
  LogSink previous_;
};

TEST_F(LevelCatalogueTest, ListsEachModeInOrder) {
  const LevelCatalogue catalogue = Scan();
  std::vector<std::string> names;
  for (const LevelEntry& entry : catalogue.Entries()) names.push_back(entry.Name());
  // Normal comes before hardest, so the modes are not in alphabetical order. The broken third
  // level is listed, the text file is not, and names drop the zeros of the file name.
  EXPECT_EQ(names, (std::vector<std::string>{"normal/1", "normal/2", "normal/3", "hardest/1"}));
  EXPECT_EQ(catalogue.LevelCount("normal"), 3);
  EXPECT_EQ(catalogue.LevelCount("hardest"), 1);
  // A mode without a folder has no levels; it is not a scan error.
  EXPECT_EQ(catalogue.LevelCount("challenge"), 0);
}

TEST_F(LevelCatalogueTest, FindsLevelsByNameAndByPath) {
  const LevelCatalogue catalogue = Scan();
  // Entries hold resolved paths, and the temporary folder may be reached through a symbolic link,
  // so the expected path is resolved too.
  const fs::path second = fs::canonical(root_ / "normal/002.json");
  // Four spellings of one level: short, with leading zeros, as a path, and as a path that goes
  // through another mode's folder.
  const std::vector<std::string> names = {"normal/2", "normal/002", (root_ / "normal/002.json").string(),
                                          (root_ / "hardest/../normal/002.json").string()};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const Result<LevelEntry> entry = catalogue.Find(name);
    ASSERT_TRUE(entry.Ok()) << entry.ErrorMessage();
    EXPECT_EQ(entry->Name(), "normal/2");
    EXPECT_EQ(entry->file, second);
  }
  // A level file outside the scanned folder is found by its path too, but it is marked as no part
  // of the catalogue.
  const Result<LevelEntry> loose = catalogue.Find(test::FixturePath("minimal.json").string());
  ASSERT_TRUE(loose.Ok()) << loose.ErrorMessage();
  EXPECT_FALSE(loose->InCatalogue());
  EXPECT_EQ(loose->file, fs::canonical(test::FixturePath("minimal.json")));

  // Each way to miss has its own answer: past the last level, below the first, a mode without
  // levels, and a mode that does not exist.
  const std::pair<std::string, std::string> misses[] = {
      {"normal/4", "no level normal/4: normal has levels 1 to 3"},
      {"normal/0", "no level normal/0"},
      {"challenge/1", "challenge has no levels"},
      {"easy/1", "name one as normal/7, hardest/3 or challenge/1"},
  };
  for (const auto& [name, fragment] : misses) {
    SCOPED_TRACE(name);
    const Result<LevelEntry> entry = catalogue.Find(name);
    ASSERT_FALSE(entry.Ok());
    EXPECT_NE(entry.ErrorMessage().find(fragment), std::string::npos) << entry.ErrorMessage();
  }
}

TEST_F(LevelCatalogueTest, ParsesLazilyAndSharesTheResult) {
  LevelCatalogue catalogue = Scan();
  // Scanning read nothing: a level rewritten after the scan loads as rewritten.
  test::WriteText(root_ / "normal/001.json", test::ReadText(test::FixturePath("full.json")));

  const auto first = catalogue.Load("normal/1");
  ASSERT_TRUE(first.Ok()) << first.ErrorMessage();
  // Three star boxes are the mark of the full fixture, which shows that the rewritten text was
  // loaded.
  EXPECT_EQ(first.Value()->content.starBoxes.size(), 3u);

  // The broken level elsewhere fails on its own, naming its file and position.
  const auto broken = catalogue.Load("normal/3");
  ASSERT_FALSE(broken.Ok());
  // The broken text is 20 characters long, so column 21 is the place just after its last comma,
  // where the input ends too early.
  EXPECT_NE(broken.ErrorMessage().find("003.json: line 1, column 21: broken JSON"), std::string::npos)
      << broken.ErrorMessage();

  // Once parsed, a level is kept: later edits to the file do not reach it.
  test::WriteText(root_ / "normal/001.json", minimal_);
  // Loaded by entry this time, where the first load went by name. Both must reach the same kept
  // level, so the pointers are compared and not the contents.
  const auto again = catalogue.Load(catalogue.Entries().front());
  ASSERT_TRUE(again.Ok());
  EXPECT_EQ(again.Value().get(), first.Value().get());
  EXPECT_TRUE(catalogue.Load("hardest/1").Ok());
}

TEST_F(LevelCatalogueTest, CatalogueLevelsNeedHintsButLooseFilesDoNot) {
  nlohmann::ordered_json level = nlohmann::ordered_json::parse(minimal_);
  level["content"].erase("hints");
  const std::string hintless = level.dump(2);
  // Number 002 follows the 001 from SetUp, so the folder has no gap and the scan succeeds.
  test::WriteText(root_ / "hardest/002.json", hintless);
  // The folder lies inside the root but is not named after a mode, so the scan passes over it and
  // its file counts as loose.
  const fs::path loose = root_ / "elsewhere/hintless.json";
  test::WriteText(loose, hintless);

  LevelCatalogue catalogue = Scan();
  const auto inCatalogue = catalogue.Load("hardest/2");
  ASSERT_FALSE(inCatalogue.Ok());
  EXPECT_NE(inCatalogue.ErrorMessage().find("content.hints: a catalogue level needs at least one hint line"),
            std::string::npos)
      << inCatalogue.ErrorMessage();
  const auto byPath = catalogue.Load(loose.string());
  EXPECT_TRUE(byPath.Ok()) << byPath.ErrorMessage();
}

TEST_F(LevelCatalogueTest, RejectsBadFolders) {
  // With 001 to 003 present, adding 005 leaves 004 as the gap. The second file has too few digits,
  // and the third starts below 001.
  const std::pair<fs::path, std::string> faults[] = {
      {"normal/005.json", "normal/004.json is missing"},
      {"hardest/2.json", "hardest/2.json: level files are named with three digits"},
      {"challenge/000.json", "levels are numbered from 001"},
  };
  for (const auto& [file, fragment] : faults) {
    SCOPED_TRACE(file.string());
    test::WriteText(root_ / file, minimal_);
    const Result<LevelCatalogue> catalogue = LevelCatalogue::Scan(root_);
    ASSERT_FALSE(catalogue.Ok());
    EXPECT_NE(catalogue.ErrorMessage().find(fragment), std::string::npos) << catalogue.ErrorMessage();
    // Removed again so that the next fault is the only one in the folder.
    fs::remove(root_ / file);
  }
  // A missing root is an error, unlike a missing mode folder, which just has no levels.
  const Result<LevelCatalogue> missing = LevelCatalogue::Scan(root_ / "nowhere");
  ASSERT_FALSE(missing.Ok());
  EXPECT_NE(missing.ErrorMessage().find("no such levels folder"), std::string::npos);
}

}  // namespace
}  // namespace inkleap
