#pragma once
// Goal mode 1: collect the stars. The level is won when `totalStar` stars have been collected.

#include "play/LevelMap.h"

namespace inkleap {

// See the top of this file.
class LevelMap_Mode1 : public LevelMap {
 public:
  // Stars needed.
  int totalStar = 1;
  // Stars collected in this attempt.
  int currentTotalStar = 0;

  // Also takes the number of stars needed.
  void Load(std::shared_ptr<const LevelFile> file) override;
  bool CanSlice() override { return true; }
  void SetRequirement() override;
  void DoSlice() override {}
  void Check() override;
  void OnClean() override { currentTotalStar = 0; }
  void OnBlockDetroyed(Block&, float) override {}
  void OnStarBoxDestroyed(StarBox&) override {}
  int ModeNumber() const override { return 1; }
};

}  // namespace inkleap
