#pragma once
// The daily challenge's clock and unlocks. It arrives with the retention work; until the scene
// has one, the app root's reference is null and these calls are not made.

#include "platform/core/Component.h"
#include "progress/GameTypes.h"

namespace inkleap {

// Opens one daily level a day.
class DailyChallengeManager : public Component {
 public:
  // Set-up has run (the menu sets the manager up when the daily challenge is first opened).
  bool isInit = false;
  bool IsInit() const { return isInit; }
  // Reads the network clock and lays out the daily levels.
  virtual void SetUp() = 0;
  // A daily level was finished for the first time: starts the wait for the next one.
  virtual void UnlockLevel(const LevelData& levelData) = 0;
};

}  // namespace inkleap
