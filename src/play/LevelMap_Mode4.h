#pragma once
// Goal mode 4: collect stars, then pop a star box. The first star box that counts (1.7 s after
// its pop) wins the level, and the medals are the stars collected by then (0 to 3), stored at once.

#include "play/LevelMap.h"

namespace inkleap {

// See the top of this file.
class LevelMap_Mode4 : public LevelMap {
 public:
  // Star boxes of the level (the first one to count wins, whatever this says).
  int totalStarBox = 1;
  // Pops counted in this attempt.
  int currentTotalStarBox = 0;
  // Stars to collect, shown on the HUD.
  int totalStar = 3;
  // Stars collected in this attempt.
  int currentStar = 0;
  // The attempt was cleaned: running counts end without counting.
  bool cleaning = false;

  // Also takes the numbers of stars and star boxes.
  void Load(std::shared_ptr<const LevelFile> file) override;
  bool CanSlice() override { return true; }
  void SetRequirement() override;
  void DoSlice() override {}
  // The medals are the stars collected; they are stored at once.
  void CalculateMedal() override;
  // A star was collected; it never finishes the level.
  void Check() override;
  void OnClean() override;
  void OnBlockDetroyed(Block&, float) override {}
  // Starts the 1.7 s count of a pop; when it completes, the level is won.
  void OnStarBoxDestroyed(StarBox& starBox) override;
  int ModeNumber() const override { return 4; }
};

}  // namespace inkleap
