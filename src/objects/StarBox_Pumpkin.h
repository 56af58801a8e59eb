#pragma once
// The star box in its halloween artwork: a pumpkin picture instead of a mesh of its shape.

#include "objects/StarBox.h"

namespace inkleap {

// See the top of this file.
class StarBox_Pumpkin : public StarBox {
 public:
  // Keeps its own picture: no mesh is generated.
  void Initialize() override {}
  void SetUp(LevelMap& levelMap, Color c) override { StarBox::SetUp(levelMap, c); }
};

}  // namespace inkleap
