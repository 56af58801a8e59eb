#pragma once
// The snail of the play screen: a small figure beside the HUD's hint and skip buttons whose
// crawl, every few seconds, nudges one button and then the other so the player notices them.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace inkleap {

class Animator;
class GameUI;

// See the top of this file.
class SnailInGame : public Component {
 public:
  // The trigger fired on the buttons' animators.
  static constexpr const char* HIGHLIGHT_TRIGGER = "Highlighted";
  // One crawl, seconds, and the moments in it that nudge the hint and the skip button.
  static constexpr float CRAWL_SECONDS = 9.0f;
  static constexpr float HINT_AT = 0.35f;
  static constexpr float SKIP_AT = 0.75f;

  // The animators of the HUD's hint and skip buttons.
  Handle<Animator> hintBtn;
  Handle<Animator> skipBtn;

  // Nudges the hint button.
  void ShakeHint();
  // Nudges the skip button.
  void ShakeSkip();
  // Hides the snail.
  void Deactive();
};

// Puts the snail on `hud`'s bottom panel, between its hint and skip buttons, and gives those
// buttons their "Highlighted" nudge; null when the HUD has no such buttons.
SnailInGame* CreateSnailInGame(GameUI& hud);

}  // namespace inkleap
