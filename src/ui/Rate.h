#pragma once
// The rating prompt. It arrives with the settings work; until the scene has one, Instance is null
// and the level-play controller goes straight on.

#include "platform/core/Component.h"

namespace inkleap {

// Asks the player to rate the game.
class Rate : public Component {
 public:
  // The scene's one prompt, or null.
  inline static Rate* Instance = nullptr;
  // Opens the prompt; `isTypeOfExit` when it comes with leaving the game.
  virtual void Active(bool isTypeOfExit) = 0;
  // The prompt is shown.
  virtual bool IsActive() const = 0;
};

}  // namespace inkleap
