#pragma once
// The pointing hand of the menus: the main menu moves it under the element the player should tap.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "progress/GameTypes.h"

namespace inkleap {

class GameObject;

// See the top of this file.
class HandPointer : public Component {
 public:
  // The scene's one pointer (the first created), or null.
  inline static HandPointer* Instance = nullptr;
  // Its local place under a hardest-mode element, reference units (elsewhere it sits at the origin).
  static constexpr Vec2 HARDEST_POSITION{30, 3};

  // Makes the pointer a child of `parent`, at HARDEST_POSITION in hardest mode, else at its origin.
  void SetPos(GameObject& parent, GameMode mode);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace inkleap
