#pragma once
// What the account and cloud panels share: their card (the offer card of the hint panels, taller),
// a text field in the game's style, a status line, and the HUD's input gate while one is open over
// a level.

#include <string>

#include "hints/HintPanelKit_internal.h"

namespace inkleap {

class Button;
class InputField;
class Text;

namespace cloudui {

// A text field `name` on `card`, its top `top` units below the card's top.
InputField& AddTextField(GameObject& card, std::string name, std::string hint, float top, const HudPalette& palette);
// A wide button `name` with `label`, its bottom `bottom` units above the card's bottom.
Button& AddWideButton(GameObject& card, std::string name, std::string label, Color face, Color lip, float bottom,
                      float x = 0.0f, Vec2 size = {360, 62});
// Takes the HUD's input while a panel is open over a level, and gives it back.
void HoldHud();
void ReleaseHud();
// The message box with three texts, raised over the open cloud panels.
void ShowMessage(std::string_view header, std::string_view body, std::string_view footer);
// The connection notice, raised likewise.
void ShowConnectionMessage();

}  // namespace cloudui
}  // namespace inkleap
