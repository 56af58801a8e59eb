#pragma once
// What the hint, skip and stuck panels share: the HUD they take the input from, their sounds, and
// the look of an offer card (an icon disc, a heading, a text, a close cross, buttons with a video
// mark).

#include <string>

#include "play/GameUIKit.h"
#include "sound/SFX.h"

namespace inkleap {

class Button;
class Canvas;
class GameObject;
class GameUI;
class Text;

namespace hints {

// Reference units of the offer cards.
inline constexpr Vec2 CARD_SIZE{440, 460};
inline constexpr Vec2 WIDE_BUTTON{260, 70};
inline constexpr Vec2 HALF_BUTTON{178, 70};

// The level's HUD, or null.
GameUI* Hud();
// Gives the HUD its buttons back.
void EnableHud();
// Plays `sfx` at volume 1.
void Play(SFX sfx);

// An offer card: the hidden panel object `name` on the canvas, its card and the text under the heading.
struct OfferCard {
  PanelFrame frame;
  Text* body = nullptr;
  Button* close = nullptr;
};
// The cloud panels use the same card at another size.
OfferCard AddOfferCard(Canvas& canvas, std::string name, std::string icon, Color iconColor, std::string heading,
                       std::string body, const HudPalette& palette, Vec2 size = CARD_SIZE);
// A video mark in the top-right corner of `button`: the mark's object (shown when a video pays).
GameObject& AddVideoMark(Button& button, const HudPalette& palette);

}  // namespace hints
}  // namespace inkleap
