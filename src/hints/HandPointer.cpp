/*
 * Registers the shared menu pointer and hangs it under the element it is given.
 */
#include "hints/HandPointer.h"

#include "platform/core/GameObject.h"

namespace inkleap {

void HandPointer::Awake() {
  if (!Instance) Instance = this;
}

void HandPointer::OnDestroy() {
  // A later duplicate must not clear the first pointer's registration.
  if (Instance == this) Instance = nullptr;
}

void HandPointer::SetPos(GameObject& parent, GameMode mode) {
  GameObject& self = GetGameObject();
  self.SetParent(&parent, false);
  self.GetTransform().SetLocalPosition(mode == GameMode::hardest ? HARDEST_POSITION : Vec2{0, 0});
}

}  // namespace inkleap
