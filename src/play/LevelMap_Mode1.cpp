/*
 * Counts stars: a Check adds one, refreshes the HUD and, at the target, computes the medals and
 * then reports the win.
 */
#include "play/LevelMap_Mode1.h"

#include <variant>

#include "play/GameUI.h"
#include "play/PlayServices_internal.h"

namespace inkleap {

void LevelMap_Mode1::Load(std::shared_ptr<const LevelFile> file) {
  LevelMap::Load(file);
  if (const auto* goal = std::get_if<Mode1Goal>(&tempMap->goal)) totalStar = goal->totalStar;
}

void LevelMap_Mode1::SetRequirement() {
  if (GameUI* ui = play::Hud()) ui->SetRequirement_Mode1(maxInk, currentTotalStar, totalStar, sliceLimit);
}

void LevelMap_Mode1::Check() {
  currentTotalStar += 1;
  SetRequirement();
  if (currentTotalStar >= totalStar) {
    // Must precede Finish, which hands totalEarnedStar to the listener.
    CalculateMedal();
    Finish();
  }
}

}  // namespace inkleap
