#pragma once
// Goal mode 2: drop a share of one colour's block mass out of the level, into the collector. The
// collector reports the percentage of the colour's mass collected so far; the level is won when
// it reaches `totalMass`. The first such level of an installation explains the goal.

#include <string_view>

#include "play/LevelMap.h"

namespace inkleap {

// See the top of this file.
class LevelMap_Mode2 : public LevelMap {
 public:
  // Preference (int): 1 once the drop tutorial was shown on this installation.
  static constexpr std::string_view TUTORIAL_KEY = "DidShowMode2Tut";
  // Volume of the sound of a drop that counts.
  static constexpr float DROP_VOLUME = 0.5f;

  // Percent of the colour's mass needed. (It hides the base's per-colour mass table inside this
  // class; the collector reads that table through LevelMap.)
  int totalMass = 100;
  // Percent dropped so far: the collector's latest figure, not a sum.
  float currentTotalMass = 0.0f;
  // The colour class to drop.
  BlockType type = BlockType::None;
  // The win has been reported in this attempt.
  bool isWon = false;

  // Also takes the percentage and the colour to drop.
  void Load(std::shared_ptr<const LevelFile> file) override;
  bool CanSlice() override { return true; }
  // The HUD's mass counter; then, once per installation, the drop tutorial.
  void SetRequirement() override;
  void DoSlice() override {}
  void Check() override;
  void OnClean() override;
  void OnBlockDetroyed(Block& block, float mass) override;
  void OnStarBoxDestroyed(StarBox&) override {}
  int ModeNumber() const override { return 2; }

 private:
  void ShowTutorial();
  // The colour of the blocks to drop.
  Color DropColor() const;
};

}  // namespace inkleap
