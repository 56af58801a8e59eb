/*
 * Counts popped star boxes, each through its own delayed routine that ends in Check, and reports
 * the win when the count meets the target.
 */
#include "play/LevelMap_Mode3.h"

#include <variant>

#include "play/GameUI.h"
#include "play/PlayServices_internal.h"
#include "play/StarBoxCount_internal.h"

namespace inkleap {

void LevelMap_Mode3::Load(std::shared_ptr<const LevelFile> file) {
  LevelMap::Load(file);
  if (const auto* goal = std::get_if<Mode3Goal>(&tempMap->goal)) totalStarBox = goal->totalStarBox;
}

void LevelMap_Mode3::OnStarBoxDestroyed(StarBox&) {
  // OnClean leaves this flag true, so it must be lowered before the routine starts, or the count
  // would end at its first test. The routine holds a reference to the flag and so notices a later
  // clean.
  cleaning = false;
  StartRoutine(CountStarBox(GetTime(), cleaning, [this] { Check(); }));
}

void LevelMap_Mode3::Check() {
  currentTotalStarBox += 1;
  SetRequirement();
  if (currentTotalStarBox == totalStarBox) {
    CalculateMedal();
    Finish();
  }
}

void LevelMap_Mode3::SetRequirement() {
  if (GameUI* ui = play::Hud()) ui->SetRequirement_Mode3(maxInk, currentTotalStarBox, totalStarBox, sliceLimit);
}

void LevelMap_Mode3::OnClean() {
  currentTotalStarBox = 0;
  cleaning = true;
}

}  // namespace inkleap
