#pragma once
// The hint and skip stock of a level: what the HUD's hint and skip buttons and the level-play
// controller call. The manager itself arrives with the hints-and-results work; until the scene
// has one, Instance is null and these calls are not made.

#include "platform/core/Component.h"

namespace inkleap {

class LevelMap;

// Hints and skips inside a level.
class HintManager : public Component {
 public:
  // The scene's one manager, or null.
  inline static HintManager* Instance = nullptr;

  // Reveals the next hint of `levelMap`, paying one hint if it was not paid yet; false if none could be used.
  virtual bool UseHint(LevelMap& levelMap) = 0;
  // Skips `levelMap`, paying one skip; false if none could be used.
  virtual bool UseSkip(LevelMap& levelMap) = 0;
  // Adds `amount` hints to the player's stock.
  virtual void GetMoreHint(int amount) = 0;
};

}  // namespace inkleap
