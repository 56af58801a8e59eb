#pragma once
// How many chapters and levels each mode holds, which chapter a level is in and which theme entry
// a chapter wears: a plain table the progress store and the game read. Modes outside the table
// (ocean, christmas, easter) hold nothing.

#include <array>

#include "progress/GameTypes.h"

namespace inkleap {

struct Catalogue {
  // Modes with stored progress (normal .. ocean); loops over every mode run over 0..TOTAL_MODE-1.
  static constexpr int TOTAL_MODE = 5;
  // Modes the tables below describe (normal, hardest, challenge, halloween).
  static constexpr int TABLE_MODES = 4;
  // Theme (and background) entry of the hardest mode, the daily challenge and the halloween event.
  static constexpr int hardestModeID = 35;
  static constexpr int dailyModeID = 36;
  static constexpr int halloweenModeID = 37;

  // This game's tables.
  static const Catalogue& Game();
  // The theme (and background) entry of `chapter` (0-based) in `mode`: normal chapters wear their
  // own entry, hardest, challenge and halloween their mode's, other modes the first.
  static int ThemeIndex(int chapter, GameMode mode);

  // Levels in one chapter, indexed by GameMode value.
  std::array<int, TABLE_MODES> totalLevelPerChapterList = {28, 6, 14, 0};
  // Chapters, indexed by GameMode value.
  std::array<int, TABLE_MODES> totalChapterList = {15, 3, 1, 0};
  // Levels, indexed by GameMode value.
  std::array<int, TABLE_MODES> totalLevelList = {420, 18, 14, 0};
  // Wait between two daily-challenge levels, in hours.
  double dailyWaitTime = 24;

  // Levels in one chapter of `mode`; 0 for a mode outside the table.
  int GetTotalLevelPerChapter(GameMode mode) const;
  // Chapters of `mode`; 0 for a mode outside the table.
  int GetTotalChapter(GameMode mode) const;
  // Levels of `mode`; 0 for a mode outside the table.
  int GetTotalLevel(GameMode mode) const;
  // The 0-based chapter holding `level` (1-based) of `mode`; 0 when the mode has no chapters,
  // so a mode without levels never divides by its zero chapter size.
  int ChapterIndex(int level, GameMode mode) const;
};

}  // namespace inkleap
