// PrefInfo: binding, per-level and per-mode progress, and the counts over them.
#include "progress/PrefInfo.h"

#include <algorithm>
#include <cassert>

#include "platform/prefs/PreferenceStore.h"
#include "progress/PrefKeys_internal.h"

namespace inkleap {

namespace {

// Shared by all of PrefInfo's static methods and not owned here: whatever is bound must outlive
// its use. Only the store is required; a null catalogue or null switches fall back to defaults.
PreferenceStore* boundStore = nullptr;
const Catalogue* boundCatalogue = nullptr;
const ProgressSwitches* boundSwitches = nullptr;

const ProgressSwitches NO_SWITCHES{};

// Whether a mode keeps progress in the store (normal .. ocean).
bool HasStorage(GameMode mode) { return ModeValue(mode) >= 0 && ModeValue(mode) < Catalogue::TOTAL_MODE; }

}  // namespace

void PrefInfo::Use(PreferenceStore* store) { boundStore = store; }

bool PrefInfo::IsBound() { return boundStore != nullptr; }

void PrefInfo::UseCatalogue(const Catalogue* catalogue) { boundCatalogue = catalogue; }

void PrefInfo::UseSwitches(const ProgressSwitches* switches) { boundSwitches = switches; }

const Catalogue& PrefInfo::GetCatalogue() { return boundCatalogue ? *boundCatalogue : Catalogue::Game(); }

// Every read and write of progress goes through here, so Use must have bound a store first.
// IsBound lets a caller ask beforehand.
PreferenceStore& PrefInfo::Store() {
  assert(boundStore && "PrefInfo has no preference store: the app root binds one with PrefInfo::Use at start-up");
  return *boundStore;
}

const ProgressSwitches& PrefInfo::Switches() { return boundSwitches ? *boundSwitches : NO_SWITCHES; }

// --- Per level ---

void PrefInfo::SetLevelFinished(int level, GameMode mode) { Store().SetInt(prefkeys::Finish(level, mode), 1); }

// Reads the same flag that SetLevelFinished writes, so here "unlocked" means finished. Level 0 of
// the normal mode has no flag and counts as done, which lets a caller ask about the level before
// level 1.
bool PrefInfo::IsThisLevelUnlocked(int level, GameMode mode) {
  if (Switches().testMode) return true;
  if (mode == GameMode::normal && level == 0) return true;
  return Store().GetInt(prefkeys::Finish(level, mode), 0) == 1;
}

void PrefInfo::SetTotalStarForLevel(int level, int total, GameMode mode) {
  total = std::clamp(total, 0, MAX_MEDALS);
  // Keeps the best result: with 2 stored, a replay worth 1 writes nothing and a replay worth 3
  // replaces it.
  if (GetTotalStarForLevel(level, mode) >= total) return;
  Store().SetInt(prefkeys::TotalStar(level, mode), total);
}

int PrefInfo::GetTotalStarForLevel(int level, GameMode mode) {
  // Clamped on reading too, so a stored number out of range can't inflate the sums over chapters.
  return std::clamp(Store().GetInt(prefkeys::TotalStar(level, mode), 0), 0, MAX_MEDALS);
}

void PrefInfo::SetLevelHint(int level, GameMode mode) { Store().SetInt(prefkeys::Hint(level, mode), 1); }

// Hints count as used in three cases: the test switch is on, the level is a listed tutorial of the
// normal mode, or the flag from SetLevelHint is stored.
bool PrefInfo::IsHintUsedForThisLevel(int level, GameMode mode) {
  const ProgressSwitches& switches = Switches();
  if (switches.testModeHint) return true;
  if (mode == GameMode::normal) {
    const auto& tutorials = switches.tutorialLevelList;
    if (std::find(tutorials.begin(), tutorials.end(), level) != tutorials.end()) return true;
  }
  return Store().GetInt(prefkeys::Hint(level, mode), 0) == 1;
}

void PrefInfo::SetLevelSingleHint(int level, GameMode mode, int index) {
  Store().SetInt(prefkeys::MultipleHint(level, mode), index);
}

int PrefInfo::GetLevelSingleHint(int level, GameMode mode) {
  // -1 means that no index has been stored yet, which keeps it apart from a stored index 0.
  return std::clamp(Store().GetInt(prefkeys::MultipleHint(level, mode), -1), -1, MAX_COUNT);
}

void PrefInfo::SetReceivedFreeHint(int level, GameMode mode) {
  Store().SetInt(prefkeys::ReceivedFreeHint(level, mode), 1);
}

bool PrefInfo::GetReceivedFreeHint(int level, GameMode mode) {
  return Store().GetInt(prefkeys::ReceivedFreeHint(level, mode), 0) == 1;
}

void PrefInfo::SetLevelPassed(int level, GameMode mode) { Store().SetInt(prefkeys::Passed(level, mode), 1); }

int PrefInfo::IsLevelPassed(int level, GameMode mode) { return Store().GetInt(prefkeys::Passed(level, mode), 0); }

// Records a win in one transaction: the mode's count, the finished flag and the medals.
void PrefInfo::FinishLevel(int level, GameMode mode, int totalStar) {
  Store().Transaction([&] {
    // Must run before SetLevelFinished, which sets the very flag tested here; the other way round
    // the count would never rise. A first win takes a count of 5 to 6, and a replay leaves it at
    // 6.
    if (!IsThisLevelUnlocked(level, mode)) SetTotalUnlockedLevel(GetTotalUnlockedLevel(mode) + 1, mode);
    SetLevelFinished(level, mode);
    SetTotalStarForLevel(level, totalStar, mode);
  });
}

// --- Per mode ---

void PrefInfo::SetSelectedLevel(int level, GameMode mode) { Store().SetInt(prefkeys::Selected(mode), level); }

int PrefInfo::GetSelectedLevel(GameMode mode) {
  const int levels = HasStorage(mode) ? GetCatalogue().GetTotalLevel(mode) : 0;
  // The inner `max` keeps the upper bound at 1 or more, since `std::clamp` needs low <= high. A
  // mode without levels therefore selects level 1.
  return std::clamp(Store().GetInt(prefkeys::Selected(mode), 1), 1, std::max(levels, 1));
}

void PrefInfo::SetTotalUnlockedLevel(int total, GameMode mode) {
  Store().SetInt(prefkeys::TotalUnlocked(mode), total);
}

int PrefInfo::GetTotalUnlockedLevel(GameMode mode) {
  const int levels = HasStorage(mode) ? GetCatalogue().GetTotalLevel(mode) : 0;
  // The upper bound is the mode's level count, so a mode without levels or storage reports 0
  // whatever is stored.
  return std::clamp(Store().GetInt(prefkeys::TotalUnlocked(mode), 0), 0, levels);
}

// Counts the flags level by level, at one store read each, where GetTotalUnlockedLevel reads the
// kept total.
int PrefInfo::GetTotalFinishedLevel(GameMode mode) {
  if (!HasStorage(mode)) return 0;
  const int levels = GetCatalogue().GetTotalLevel(mode);
  int finished = 0;
  for (int level = 1; level <= levels; ++level) {
    if (IsThisLevelUnlocked(level, mode)) ++finished;
  }
  return finished;
}

// Rebuilds each stored mode's kept total from its per-level flags, bringing the two back in step.
// A mode without levels gets 0.
void PrefInfo::RecountFinishedLevels() {
  Store().Transaction([] {
    for (int mode = 0; mode < Catalogue::TOTAL_MODE; ++mode) {
      SetTotalUnlockedLevel(GetTotalFinishedLevel(GameMode(mode)), GameMode(mode));
    }
  });
}

// `chapter` counts from 1 here, unlike the 0-based result of Catalogue::ChapterIndex.
int PrefInfo::GetTotalStarForChapter(int chapter, GameMode mode) {
  if (!HasStorage(mode)) return 0;
  const int perChapter = GetCatalogue().GetTotalLevelPerChapter(mode);
  const int first = (chapter - 1) * perChapter + 1;
  int medals = 0;
  // With 28 levels per chapter, chapter 2 starts at 29 and runs to 56. Chapter 0 would start at
  // -27; the `max` lifts that to 1, which is already past its end, so the sum is 0.
  for (int level = std::max(first, 1); level < first + perChapter; ++level) medals += GetTotalStarForLevel(level, mode);
  return medals;
}

// Sums over the catalogue's chapters, so a mode with none gives 0 without reading the store.
int PrefInfo::GetTotalStar(GameMode mode) {
  const int chapters = GetCatalogue().GetTotalChapter(mode);
  int medals = 0;
  for (int chapter = 1; chapter <= chapters; ++chapter) medals += GetTotalStarForChapter(chapter, mode);
  return medals;
}

}  // namespace inkleap
