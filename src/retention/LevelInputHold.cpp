/*
 * Switches off the HUD's canPress and remembers in held_ that it did, so Keep and Give act only
 * after a Take that succeeded.
 */
#include "retention/LevelInputHold.h"

#include "platform/core/GameObject.h"
#include "play/GameController.h"
#include "play/GameUI.h"

namespace inkleap {

void LevelInputHold::Take() {
  GameController* game = GameController::Instance;
  GameUI* hud = game ? game->ui : nullptr;
  // Input that is already off is not taken, or Give would later switch on what something else had
  // switched off.
  if (held_ || !hud || !hud->GetGameObject().ActiveInHierarchy() || !hud->canPress) return;
  hud->canPress = false;
  held_ = true;
}

void LevelInputHold::Keep() {
  if (!held_) return;
  GameController* game = GameController::Instance;
  if (GameUI* hud = game ? game->ui : nullptr) hud->canPress = false;
}

void LevelInputHold::Give() {
  if (!held_) return;
  held_ = false;
  GameController* game = GameController::Instance;
  if (GameUI* hud = game ? game->ui : nullptr) hud->canPress = true;
}

}  // namespace inkleap
