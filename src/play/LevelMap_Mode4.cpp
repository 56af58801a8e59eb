/*
 * Tracks stars and star boxes separately: Check only adds a star, while a pop starts a delayed
 * count that computes the medals and finishes. Ink left plays no part in the medals.
 */
#include "play/LevelMap_Mode4.h"

#include <variant>

#include "play/GameUI.h"
#include "play/PlayServices_internal.h"
#include "play/StarBoxCount_internal.h"
#include "progress/PrefInfo.h"

namespace inkleap {

void LevelMap_Mode4::Load(std::shared_ptr<const LevelFile> file) {
  LevelMap::Load(file);
  if (const auto* goal = std::get_if<Mode4Goal>(&tempMap->goal)) {
    totalStarBox = goal->totalStarBox;
    totalStar = goal->totalStar;
  }
}

void LevelMap_Mode4::Check() {
  currentStar += 1;
  SetRequirement();
}

void LevelMap_Mode4::SetRequirement() {
  // Borrows the star counter of mode 1; the box count is not passed to the HUD.
  if (GameUI* ui = play::Hud()) ui->SetRequirement_Mode1(maxInk, currentStar, totalStar, sliceLimit);
}

void LevelMap_Mode4::OnStarBoxDestroyed(StarBox&) {
  cleaning = false;
  StartRoutine(CountStarBox(GetTime(), cleaning, [this] {
    currentTotalStarBox += 1;
    // Runs when the wait ends, so stars collected during it still count: two by then give 2
    // medals. It must precede Finish, which reports totalEarnedStar.
    CalculateMedal();
    Finish();
  }));
}

void LevelMap_Mode4::CalculateMedal() {
  totalEarnedStar = currentStar;
  PrefInfo::SetTotalStarForLevel(levelData.level, currentStar, levelData.mode);
}

void LevelMap_Mode4::OnClean() {
  currentTotalStarBox = 0;
  currentStar = 0;
  cleaning = true;
}

}  // namespace inkleap
