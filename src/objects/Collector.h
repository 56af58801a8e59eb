#pragma once
// The catch area under the level. In the drop-mass goal it measures how much of a colour's block
// mass has fallen out of the level and tells the level map. It belongs to the level-play
// controller and lives for the whole run.

#include <map>

#include "platform/core/Component.h"
#include "play/ICleanable.h"
#include "play/format/LevelEnums.h"

namespace inkleap {

class LevelMap;

// See the top of this file.
class Collector : public Component, public ICleanable {
 public:
  // Collected mass per colour class, times 100.
  std::map<BlockType, float> totalMass;
  LevelMap* selectedLevelMap = nullptr;

  // Moves the fourth box collider's offset to (0, size).
  void SetCollector(float size);
  // Forgets the collected mass.
  void Clean() override;
  // Restarts the level.
  void ResetLevel();
};

}  // namespace inkleap
