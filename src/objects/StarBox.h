#pragma once
// A physical box carrying a star. It pops, and tells the level map, after resting one second in a
// delivery zone of its colour class or under a laser beam; a dead zone of its class destroys it
// without counting.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "play/format/LevelEnums.h"

namespace inkleap {

class LevelMap;

// See the top of this file.
class StarBox : public Component {
 public:
  BlockType type = BlockType::None;
  BlockMaterial mat = BlockMaterial::Plastic;
  LevelMap* selectedLevelMap = nullptr;
  bool isStay = false;
  bool isDestroyed = false;

  // Builds the box's visible body from its collider.
  virtual void Initialize();
  // Stores the level map; tints the star `c` for class None, else its class's theme colour.
  virtual void SetUp(LevelMap& levelMap, Color c);
};

}  // namespace inkleap
