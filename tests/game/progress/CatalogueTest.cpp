// The catalogue tables: chapters and levels per mode, the chapter of a level, a chapter's theme entry.

#include <gtest/gtest.h>

#include "progress/Catalogue.h"

namespace inkleap {
namespace {

TEST(CatalogueTest, QueriesAnswerZeroOutsideTheTables) {
  struct Case {
    GameMode mode;
    int perChapter, chapters, levels;
  };
  // Chapter size times chapters gives the level count: 28 x 15 = 420, 6 x 3 = 18, 14 x 1 = 14.
  // Modes without levels answer zero three times.
  const Case cases[] = {
      {GameMode::normal, 28, 15, 420},   {GameMode::hardest, 6, 3, 18}, {GameMode::challenge, 14, 1, 14},
      {GameMode::halloween, 0, 0, 0},    {GameMode::ocean, 0, 0, 0},    {GameMode::easter, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ModeValue(c.mode));
    EXPECT_EQ(Catalogue::Game().GetTotalLevelPerChapter(c.mode), c.perChapter);
    EXPECT_EQ(Catalogue::Game().GetTotalChapter(c.mode), c.chapters);
    EXPECT_EQ(Catalogue::Game().GetTotalLevel(c.mode), c.levels);
  }
  // The index counts from 0 while levels count from 1: level 28 closes the first chapter, so 29
  // gives index 1.
  EXPECT_EQ(Catalogue::Game().ChapterIndex(29, GameMode::normal), 1);
  EXPECT_EQ(Catalogue::Game().ChapterIndex(5, GameMode::halloween), 0) << "no division by a zero chapter size";
}

// A normal chapter's number is its theme entry. In the cases here hardest, challenge and halloween
// map to 35, 36 and 37 instead, and ocean gets entry 0.
TEST(CatalogueTest, NormalChaptersWearTheirOwnThemeOtherModesTheirModes) {
  struct Case {
    int chapter;
    GameMode mode;
    int index;
  };
  const Case cases[] = {
      {3, GameMode::normal, 3},     {14, GameMode::normal, 14},   {3, GameMode::hardest, 35},
      {0, GameMode::challenge, 36}, {2, GameMode::halloween, 37}, {5, GameMode::ocean, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.chapter) + " / " + std::to_string(ModeValue(k.mode)));
    EXPECT_EQ(Catalogue::ThemeIndex(k.chapter, k.mode), k.index);
  }
}

}  // namespace
}  // namespace inkleap
