#pragma once
// The coloured area in which a star box of its colour class must rest for a second.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "play/format/LevelEnums.h"

namespace inkleap {

// See the top of this file.
class DeliverZone : public Component {
 public:
  BlockType type = BlockType::None;
  // Makes its box a trigger and tints it (`c` for class None) at half opacity.
  void SetUp(Color c);
};

}  // namespace inkleap
