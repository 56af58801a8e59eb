#pragma once
// The overlays that explain a level's new idea while it is played: one caption card per tutorial
// level of normal mode (the first up-area, static area, colour, dead zone, star box, water, crate,
// laser, fan, ghost, door, hook, rope and spring levels), an icon and one line in the HUD's style,
// shown for the first seconds of each attempt and gone at the player's first stroke. `tut` holds
// them all; `tutLv4` ... `tutLv25` are the cards of those levels. The daily challenge's
// `topPanelImage` is a ribbon over the top of the screen in the daily colours.

#include <map>
#include <span>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace inkleap {

class GameController;
class GameObject;

// One card: the normal level it explains, its icon and its line.
struct TutorialCaption {
  int level;
  const char* icon;
  const char* text;
};

// Every card, by level.
std::span<const TutorialCaption> TutorialCaptions();

// Shows the card of the level being set up and fades it; on `tut`.
class TutorialCards : public Component {
 public:
  // Seconds a card stays before it fades, and the fade.
  static constexpr float SHOW_SECONDS = 4.0f;
  static constexpr float FADE_SECONDS = 0.5f;

  // The cards by the normal level they explain.
  std::map<int, Handle<GameObject>> cards;

  // Shows the card of normal `level` (none for other levels or modes) from the start.
  void ShowFor(int level, bool normalMode);
  // The card on screen, or null.
  GameObject* Shown() const;

 protected:
  void Update() override;

 private:
  Handle<GameObject> shown_;
  float age_ = 0.0f;
};

// Builds `tut` with its cards under `hud` and the daily ribbon, and gives them to `game`.
void CreateTutorialOverlays(GameObject& hud, GameController& game);

}  // namespace inkleap
