#pragma once
// Goal mode 3: pop the star boxes. A pop counts 1.7 s after it happens, unless the attempt is
// cleaned meanwhile (a retry discards it); the level is won when every box has counted.

#include "play/LevelMap.h"

namespace inkleap {

// See the top of this file.
class LevelMap_Mode3 : public LevelMap {
 public:
  // Star boxes to pop.
  int totalStarBox = 1;
  // Pops counted in this attempt.
  int currentTotalStarBox = 0;
  // The attempt was cleaned: running counts end without counting.
  bool cleaning = false;

  // Also takes the number of star boxes.
  void Load(std::shared_ptr<const LevelFile> file) override;
  bool CanSlice() override { return true; }
  void SetRequirement() override;
  void DoSlice() override {}
  // A pop has counted.
  void Check() override;
  void OnClean() override;
  void OnBlockDetroyed(Block&, float) override {}
  // Starts the 1.7 s count of a pop.
  void OnStarBoxDestroyed(StarBox& starBox) override;
  int ModeNumber() const override { return 3; }
};

}  // namespace inkleap
