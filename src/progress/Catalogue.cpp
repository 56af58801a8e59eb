/*
 * Answers how many levels and chapters a mode has, and which chapter a level falls in, from small
 * arrays indexed by the mode's integer. The count getters share one bounds-checked lookup, so a
 * mode beyond the arrays reads as 0.
 */
#include "progress/Catalogue.h"

namespace inkleap {

namespace {

int Lookup(const std::array<int, Catalogue::TABLE_MODES>& table, GameMode mode) {
  const int index = ModeValue(mode);
  return index >= 0 && index < Catalogue::TABLE_MODES ? table[index] : 0;
}

}  // namespace

const Catalogue& Catalogue::Game() {
  static const Catalogue game;
  return game;
}

int Catalogue::ThemeIndex(int chapter, GameMode mode) {
  switch (mode) {
    case GameMode::normal: return chapter;
    case GameMode::hardest: return hardestModeID;
    case GameMode::challenge: return dailyModeID;
    case GameMode::halloween: return halloweenModeID;
    default: return 0;
  }
}

int Catalogue::GetTotalLevelPerChapter(GameMode mode) const { return Lookup(totalLevelPerChapterList, mode); }

int Catalogue::GetTotalChapter(GameMode mode) const { return Lookup(totalChapterList, mode); }

int Catalogue::GetTotalLevel(GameMode mode) const { return Lookup(totalLevelList, mode); }

int Catalogue::ChapterIndex(int level, GameMode mode) const {
  const int perChapter = GetTotalLevelPerChapter(mode);
  if (perChapter <= 0 || level <= 1) return 0;
  // Levels count from 1 and chapters from 0: with 28 per chapter, level 28 gives 27 / 28 = 0 and
  // level 29 gives 1.
  return (level - 1) / perChapter;
}

}  // namespace inkleap
