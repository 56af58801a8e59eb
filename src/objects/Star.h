#pragma once
// A collectible star: touched by a stroke or a block of its colour class, or by any star box, it
// pops and tells the level map that holds it.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "play/ICleanable.h"
#include "play/format/LevelEnums.h"

namespace inkleap {

class SpriteRenderer;

// See the top of this file.
class Star : public Component, public ICleanable {
 public:
  SpriteRenderer* sr = nullptr;
  BlockType type = BlockType::None;
  // Collected in this attempt.
  bool isActivated = false;

  // Tints the star: `c` for class None, else its class's theme colour.
  void SetColor(Color c);
  void Active();
  void Deactive();
  // The collection effect.
  virtual void Pop();
  // Idle and shown again.
  void Clean() override;
};

}  // namespace inkleap
